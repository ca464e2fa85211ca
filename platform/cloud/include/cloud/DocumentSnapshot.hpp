#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cloud/SnapshotMetadata.hpp"
#include "cloud/Value.hpp"

namespace cloud {

class DocumentReference;
class Firestore;

// One document as read at one moment: its fields when it exists, and where they came from.
class DocumentSnapshot {
public:
    DocumentSnapshot(std::shared_ptr<Firestore> firestore, std::string path, std::optional<DocumentData> data,
                     SnapshotMetadata metadata)
        : firestore_(std::move(firestore)),
          path_(std::move(path)),
          data_(std::move(data)),
          metadata_(metadata) {}

    bool exists() const { return data_.has_value(); }
    // The fields; nothing when the document does not exist.
    const std::optional<DocumentData>& data() const { return data_; }
    // A field by dotted path.
    std::optional<Value> get(std::string_view field) const;
    std::string documentID() const;
    const std::string& path() const { return path_; }
    DocumentReference reference() const;
    const SnapshotMetadata& metadata() const { return metadata_; }

private:
    std::shared_ptr<Firestore> firestore_;
    std::string path_;
    std::optional<DocumentData> data_;
    SnapshotMetadata metadata_;
};

}  // namespace cloud
