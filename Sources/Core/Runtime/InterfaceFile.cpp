/*
 * Finds the nib of a type in a bundle and hands its path to the loader registered under the same
 * name. Loaders sit in one process-wide table behind a mutex, and each must be registered before
 * the first load that needs it.
 */
#include "Core/Runtime/InterfaceFile.hpp"

#include <map>
#include <mutex>

#include "Core/Runtime/NoDestructor.hpp"

namespace zova {
namespace {

struct LoaderTable {
    std::mutex mutex;
    std::map<std::string, InterfaceFile::Loader, std::less<>> loaders;
};

LoaderTable& loaderTable() {
    static NoDestructor<LoaderTable> table;
    return table.get();
}

}  // namespace

std::string InterfaceFile::nibName(std::string_view typeName) {
    // Without a "<", find gives npos and substr keeps the whole name; "Cell<Item>" gives "Cell".
    return std::string(typeName.substr(0, typeName.find('<')));
}

bool InterfaceFile::nibExists(std::string_view typeName, const foundation::Bundle& bundle) {
    const std::string name = nibName(typeName);
    return !name.empty() && bundle.path(name, "nib").has_value();
}

void InterfaceFile::registerLoader(std::string name, Loader loader) {
    auto& table = loaderTable();
    std::lock_guard lock(table.mutex);
    table.loaders.insert_or_assign(std::move(name), std::move(loader));
}

std::any InterfaceFile::loadFirstObject(std::string_view typeName, const foundation::Bundle& bundle) {
    const std::string name = nibName(typeName);
    const auto file = name.empty() ? std::nullopt : bundle.path(name, "nib");
    Loader loader;
    {
        auto& table = loaderTable();
        std::lock_guard lock(table.mutex);
        // The loader is copied out so that it runs without the lock and may itself register or
        // load others.
        if (const auto found = table.loaders.find(name); found != table.loaders.end()) loader = found->second;
    }
    if (!file || !loader) foundation::fatalError("Can't load Nib with name " + name);
    return loader(*file);
}

}  // namespace zova
