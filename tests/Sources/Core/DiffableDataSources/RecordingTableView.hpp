/*
 * Lets a test see which changes a table view is told to make and in what order. Each overridden
 * method appends one line of text to a shared log and calls the base class, so the table still
 * updates for real. A line holds the method name, then the sections or rows as text, then the
 * animation name where the call has one. A test clears the log after its set-up, performs one step
 * and compares the log with the list it expects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/UITableView.hpp"
#include "ui/UIWindow.hpp"

namespace diffabletest {

using namespace ui;
using foundation::IndexPath;

// A table view that writes down the changes it is told, one line each, before doing them.
struct RecordingTableView : UITableView {
    // Grows in call order and is never emptied here, so a test must clear it before the step it
    // wants to check.
    std::vector<std::string> log;
    using UITableView::UITableView;

    // The switch has no default, so a compiler can warn when an enumerator is not handled. The
    // return after it serves values outside the listed ones.
    static std::string animationName(RowAnimation animation) {
        switch (animation) {
            case RowAnimation::fade:
                return "fade";
            case RowAnimation::right:
                return "right";
            case RowAnimation::left:
                return "left";
            case RowAnimation::top:
                return "top";
            case RowAnimation::bottom:
                return "bottom";
            case RowAnimation::none:
                return "none";
            case RowAnimation::middle:
                return "middle";
            case RowAnimation::automatic:
                return "automatic";
        }
        return "?";
    }
    // Puts one space between numbers and none at the end: {1, 2} gives "1 2". An empty list gives
    // an empty string, so the logged line then has two spaces before the animation name.
    static std::string list(const std::vector<std::ptrdiff_t>& sections) {
        std::string text;
        for (const auto section : sections) text += (text.empty() ? "" : " ") + std::to_string(section);
        return text;
    }
    // Writes the section before the item, the reverse of the order in which an IndexPath is
    // braced: {1, 0} is item 1 of section 0 and reads "0.1".
    static std::string list(const std::vector<IndexPath>& paths) {
        std::string text;
        for (const auto& path : paths)
            text +=
                (text.empty() ? "" : " ") + std::to_string(path.section) + "." + std::to_string(path.item);
        return text;
    }

    void reloadData() override {
        log.push_back("reloadData");
        UITableView::reloadData();
    }
    // Logs on both sides of the base call, so operations issued while that call runs fall between
    // "begin" and "end". The "end" line says only that the call returned; animations may still be
    // running.
    void performBatchUpdates(const std::function<void()>& updates, Completion completion) override {
        log.push_back("begin");
        UITableView::performBatchUpdates(updates, std::move(completion));
        log.push_back("end");
    }
    void insertSections(const std::vector<std::ptrdiff_t>& sections, RowAnimation animation) override {
        log.push_back("insertSections " + list(sections) + " " + animationName(animation));
        UITableView::insertSections(sections, animation);
    }
    void deleteSections(const std::vector<std::ptrdiff_t>& sections, RowAnimation animation) override {
        log.push_back("deleteSections " + list(sections) + " " + animationName(animation));
        UITableView::deleteSections(sections, animation);
    }
    void reloadSections(const std::vector<std::ptrdiff_t>& sections, RowAnimation animation) override {
        log.push_back("reloadSections " + list(sections) + " " + animationName(animation));
        UITableView::reloadSections(sections, animation);
    }
    void moveSection(std::ptrdiff_t from, std::ptrdiff_t to) override {
        log.push_back("moveSection " + std::to_string(from) + " " + std::to_string(to));
        UITableView::moveSection(from, to);
    }
    void insertRows(const std::vector<IndexPath>& paths, RowAnimation animation) override {
        log.push_back("insertRows " + list(paths) + " " + animationName(animation));
        UITableView::insertRows(paths, animation);
    }
    void deleteRows(const std::vector<IndexPath>& paths, RowAnimation animation) override {
        log.push_back("deleteRows " + list(paths) + " " + animationName(animation));
        UITableView::deleteRows(paths, animation);
    }
    void reloadRows(const std::vector<IndexPath>& paths, RowAnimation animation) override {
        log.push_back("reloadRows " + list(paths) + " " + animationName(animation));
        UITableView::reloadRows(paths, animation);
    }
    // Wraps each path in a vector of one to reuse the row format: a move from {2, 0} to {0, 1}
    // logs "moveRow 0.2 1.0". Moves take no animation, so no name follows.
    void moveRow(const IndexPath& from, const IndexPath& to) override {
        log.push_back("moveRow " + list(std::vector<IndexPath>{from}) + " " +
                      list(std::vector<IndexPath>{to}));
        UITableView::moveRow(from, to);
    }
};

}  // namespace diffabletest
