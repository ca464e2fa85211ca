#pragma once

#include <memory>
#include <string>

#include "Core/Runtime/InterfaceFile.hpp"
#include "Presentation/SharedElements/ContainerCells/TypeDescription.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/IndexPath.hpp"
#include "ui/UICollectionView.hpp"

namespace zova {

// Registering, dequeuing and filling cells by type, so no screen writes reuse identifiers or
// interface-file names by hand. The reuse identifier of a cell type is its full description
// ("CollectionViewContainerCellBase<AccountFieldView>"); its interface file is named after the
// type without generic arguments.

// Whether the app's bundle holds an interface file for `View`.
template <class View>
bool hasNib() {
    const auto bundle = foundation::Bundle::main();
    return bundle && InterfaceFile::nibExists(typeDescription<View>(), *bundle);
}

// Registers `Cell` under its reuse identifier: made from its interface file when the bundle
// holds one, in code otherwise.
template <class Cell>
void registerCellType(ui::UICollectionView& collectionView) {
    const std::string identifier = typeDescription<Cell>();
    if (hasNib<Cell>()) {
        collectionView.registerCell(
            [identifier]() -> std::shared_ptr<ui::UICollectionViewCell> {
                return InterfaceFile::loadFromNib<Cell>(identifier, *foundation::Bundle::main());
            },
            identifier);
        return;
    }
    collectionView.registerCell<Cell>(identifier);
}

// A cell of type `Cell` for `indexPath`; a type never registered is a programming error.
template <class Cell>
std::shared_ptr<Cell> dequeueReusableCell(ui::UICollectionView& collectionView,
                                          const foundation::IndexPath& indexPath) {
    const std::string identifier = typeDescription<Cell>();
    auto cell = std::dynamic_pointer_cast<Cell>(collectionView.dequeueReusableCell(identifier, indexPath));
    if (!cell) foundation::fatalError("Could not dequeue cell with identifier: " + identifier);
    return cell;
}

}  // namespace zova
