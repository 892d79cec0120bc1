#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Reads a package of data files: a count, a directory of 268-byte entries, then the members, each a zlib or gzip
/// stream. Damage is never an error: it only makes members missing. The package is held in memory, so any number of
/// threads may read members while none loads or clears.
class NPacker {
 public:
  /// One directory entry.
  struct stHeader {
    int32_t offset = 0;  ///< From the end of the directory.
    int32_t packedSize = 0;
    int32_t size = 0;
  };

  /// A member that declares more bytes than this is missing.
  static constexpr int32_t kMaxMemberSize = 64 << 20;

  /// Loads the package that the engine's search paths give for the name. False when there is none.
  bool loadPackage(std::string_view name);
  /// Loads a package from its bytes.
  void loadContents(std::string contents);
  void clear();

  /// The inflated member, cut or padded with zeros to its declared size. Nothing when it is missing or damaged.
  [[nodiscard]] std::optional<std::string> getFile(std::string_view name) const;
  /// The declared size of the member; 0 when the directory lacks it.
  [[nodiscard]] int32_t getFileSize(std::string_view name) const;

 private:
  std::string contents_;
  std::size_t dataStart_ = 0;
  std::map<std::string, stHeader, std::less<>> directory_;
};

inline constexpr std::string_view kTablePackage = "table.pkg";

/// The game's one table package.
class NPackerMgr {
 public:
  static NPackerMgr* getInstancePtr();

  /// Opens "table.pkg", a patched one first. False when there is none.
  bool loadPackages() { return packer_.loadPackage(kTablePackage); }
  /// Drops the package; every member is missing until the next `loadPackages`.
  void clearPackages() { packer_.clear(); }

  [[nodiscard]] std::optional<std::string> getFile(std::string_view name) const { return packer_.getFile(name); }
  [[nodiscard]] int32_t getFileSize(std::string_view name) const { return packer_.getFileSize(name); }

 private:
  NPacker packer_;
};
