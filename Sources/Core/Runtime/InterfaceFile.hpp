#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Bundle.hpp"
#include "foundation/FatalError.hpp"

namespace zova {

// Views described in interface files: a "nib" resource named after the view's type in a
// bundle. Reading a file is the job of a loader registered under the file's name, which makes
// the file's objects and hands back the first one (as `std::shared_ptr<T>` inside the `any`).
struct InterfaceFile {
    InterfaceFile() = delete;

    using Loader = std::function<std::any(const std::filesystem::path& file)>;

    // The file name for a type: its name, cut before the first "<" of a generic type.
    static std::string nibName(std::string_view typeName);
    // Whether `bundle` holds "<nibName>.nib".
    static bool nibExists(std::string_view typeName, const foundation::Bundle& bundle);

    // Makes `loader` read the interface files named `name`; replaces an earlier one.
    static void registerLoader(std::string name, Loader loader);

    // The first object of the type's interface file. A missing file, no loader for it, or a
    // first object of another type is a programming error: "Can't load Nib with name …".
    template <class View>
    static std::shared_ptr<View> loadFromNib(std::string_view typeName, const foundation::Bundle& bundle) {
        const std::any first = loadFirstObject(typeName, bundle);
        if (const auto* view = std::any_cast<std::shared_ptr<View>>(&first);
            view != nullptr && *view != nullptr) {
            return *view;
        }
        foundation::fatalError("Can't load Nib with name " + nibName(typeName));
    }

private:
    static std::any loadFirstObject(std::string_view typeName, const foundation::Bundle& bundle);
};

}  // namespace zova
