/*
 * Builds a skeleton from strict JSON and answers lookups by name. Names are resolved to indices
 * while reading, so posing and drawing work with plain numbers. The reader appends to the data in
 * a fixed order, bones, images, slots, then animations, because each later part refers to earlier
 * ones. Any mismatch throws a FormatError, which load() reports before discarding the unfinished
 * data.
 */
#include "engine/skeleton/skeleton_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/diagnostics.h"
#include "engine/skeleton/strict_json.h"

namespace engine {
namespace {

using namespace strict_json;
using Ease = SkeletonAnimation::Ease;

// A channel's name in the file, and the setup value it takes when a bone leaves it out.
struct ChannelSpec {
  const char* name;
  float rest;
};

// The order must match `BoneChannel`, and the next table's must match `SlotChannel`: a name's
// position here becomes its offset among the channels.
constexpr std::array<ChannelSpec, SkeletonData::kBoneChannels> kBoneChannelSpecs{
    {{"x", 0}, {"y", 0}, {"rotation", 0}, {"scaleX", 1}, {"scaleY", 1}}};
constexpr std::array<ChannelSpec, SkeletonData::kSlotChannels> kSlotChannelSpecs{
    {{"alpha", 1}, {"image", SkeletonData::kNoImage}}};

/// A key is written as time, value, ease.
constexpr Json::ArrayIndex kValuesPerKey = 3;

// Gives the position of the first item with this name, or throws. It serves bones, images, slots
// and channel tables alike.
template <class Named>
uint32_t indexOf(const Named& items, const std::string& name, std::string_view kind) {
  const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
  if (found == items.end()) throw FormatError(fmt::format("unknown {} \"{}\"", kind, name));
  return static_cast<uint32_t>(found - items.begin());
}

/// Fills a `SkeletonData` whose atlas is set. What it lets through is safe to index without further checks.
class Reader {
 public:
  explicit Reader(SkeletonData& data) : data_(data) {}

  void read(const Json::Value& root) {
    for (const Json::Value& bone : array(root["bones"])) readBone(object(bone));
    if (data_.bones.empty()) throw FormatError("no bones");
    const Json::Value& images = object(root["images"]);
    for (const std::string& name : images.getMemberNames()) readImage(name, object(images[name]));
    // All bones must be in by now: slot channels start after the last bone channel, and readSlot()
    // appends to the same setup pose.
    for (const Json::Value& slot : array(root["slots"])) readSlot(object(slot));
    const Json::Value& animations = object(root["animations"]);
    for (const std::string& name : animations.getMemberNames()) {
      data_.animations[name] = readAnimation(name, object(animations[name]));
    }
  }

 private:
  void readBone(const Json::Value& json) {
    SkeletonData::Bone bone{text(json["name"])};
    // Looked up before the bone itself is added, so a parent that is the bone itself or comes
    // later is unknown and throws. This is what keeps parents ahead of children, as Pose::place()
    // needs.
    if (json.isMember("parent")) bone.parent = indexOf(data_.bones, text(json["parent"]), "parent bone");
    data_.bones.push_back(std::move(bone));
    for (const auto& [name, rest] : kBoneChannelSpecs) data_.setupPose.push_back(number(json[name], rest));
  }

  void readImage(const std::string& name, const Json::Value& json) {
    const auto region = data_.atlas->regions.find(text(json["region"]));
    if (region == data_.atlas->regions.end()) throw FormatError(fmt::format("no region for the image \"{}\"", name));
    data_.images.push_back({name, rect(json["box"]), region->second});
  }

  void readSlot(const Json::Value& json) {
    data_.slots.push_back(
        {text(json["name"]), indexOf(data_.bones, text(json["bone"]), "bone"), flag(json["additive"])});
    // Alpha, then image, in the order of `SlotChannel`.
    data_.setupPose.push_back(number(json["alpha"], 1));
    data_.setupPose.push_back(imageIndex(json["image"]));
  }

  // An image index travels as a float because it shares the channel list with the other values.
  // Null means that the slot shows nothing.
  [[nodiscard]] float imageIndex(const Json::Value& name) const {
    return name.isNull() ? SkeletonData::kNoImage : static_cast<float>(indexOf(data_.images, text(name), "image"));
  }

  SkeletonAnimation readAnimation(const std::string& name, const Json::Value& json) {
    SkeletonAnimation animation{name, number(json["duration"]), flag(json["fromSetup"])};
    if (animation.duration < 0) throw FormatError(fmt::format("\"{}\" has a negative duration", name));

    const Json::Value& bones = object(json["bones"]);
    for (const std::string& bone : bones.getMemberNames()) {
      // Five channels per bone: the rotation of bone 2 is channel 2 * 5 + 2 = 12. With three
      // bones, the image of slot 1 is 3 * 5 + 1 * 2 + 1 = 18.
      const size_t first = SkeletonData::firstChannelOfBone(indexOf(data_.bones, bone, "bone"));
      readCurves(animation, object(bones[bone]), kBoneChannelSpecs, first);
    }
    const Json::Value& slots = object(json["slots"]);
    for (const std::string& slot : slots.getMemberNames()) {
      const size_t first = data_.firstChannelOfSlot(indexOf(data_.slots, slot, "slot"));
      readCurves(animation, object(slots[slot]), kSlotChannelSpecs, first);
    }
    for (const Json::Value& event : array(json["events"])) {
      // Each event is written as time, name, text. Its time may equal the one before but not
      // precede it, since playback walks the list with a single forward index.
      const float earliest = animation.events.empty() ? 0 : animation.events.back().time;
      animation.events.push_back({readTime(array(event)[0], earliest, animation), text(event[1]), text(event[2])});
    }
    return animation;
  }

  void readCurves(SkeletonAnimation& animation, const Json::Value& curves, std::span<const ChannelSpec> specs,
                  size_t firstChannel) {
    for (const std::string& name : curves.getMemberNames()) {
      const auto channel = static_cast<uint32_t>(firstChannel + indexOf(specs, name, "channel"));
      // Taken before any key is added. The curve's key count is the growth since then, so it
      // includes the extra key that an image curve gets.
      const auto firstKey = static_cast<uint32_t>(animation.keys.size());
      const Json::Value& values = array(curves[name]);
      if (values.empty() || values.size() % kValuesPerKey != 0) {
        throw FormatError(fmt::format("a \"{}\" curve of \"{}\" is incomplete", name, animation.name));
      }
      // A bone curve cannot get here with this name, because the channel lookup above has already
      // thrown.
      const bool isImage = name == kSlotChannelSpecs[SkeletonData::ImageIndex].name;
      // If the file also has a key at 0, that one comes later in the list and wins in sampling.
      if (isImage) animation.keys.push_back({0, data_.setupPose[channel]});  // Shown until the first key.
      float time = 0;
      for (Json::ArrayIndex at = 0; at < values.size(); at += kValuesPerKey) {
        time = readTime(values[at], time, animation);
        const Json::Value& value = values[at + 1];
        // Image keys hold because a blend of indices is meaningless: halfway from 2 to 4 would
        // show image 3. The ease written in the file is not read for them.
        animation.keys.push_back(isImage ? SkeletonAnimation::Key{time, imageIndex(value), Ease::Hold}
                                         : SkeletonAnimation::Key{time, number(value), readEase(values[at + 2])});
      }
      animation.curves.push_back({channel, firstKey, static_cast<uint32_t>(animation.keys.size()) - firstKey});
    }
  }

  // Accepts times from `earliest` to the duration, both included. Two keys at one time are allowed
  // and make the value jump.
  static float readTime(const Json::Value& json, float earliest, const SkeletonAnimation& animation) {
    const float time = number(json);
    if (time < earliest || time > animation.duration) {
      throw FormatError(fmt::format("the time {} in \"{}\" is out of order or past the end", time, animation.name));
    }
    return time;
  }

  static Ease readEase(const Json::Value& json) {
    // The check comes before the cast, so that no number outside the enum reaches the easing
    // switch.
    if (!json.isUInt() || json.asUInt() > static_cast<unsigned>(Ease::Back)) throw FormatError("unknown ease");
    return static_cast<Ease>(json.asUInt());
  }

  SkeletonData& data_;
};

}  // namespace

SkeletonDataPtr SkeletonData::load(std::string_view file, AtlasPtr atlas, float scale) {
  if (!atlas) return nullptr;
  auto data = std::make_shared<SkeletonData>();
  data->file = file;
  // Must be set before reading, because readImage() looks its regions up in the atlas.
  data->atlas = std::move(atlas);
  data->scale = scale;
  try {
    Reader{*data}.read(readObject(file));
  } catch (const FormatError& error) {
    diagnostics::report(diagnostics::Kind::Skeleton, file, error.what());
    return nullptr;
  }
  return data;
}

SkeletonDataPtr SkeletonData::load(std::string_view key) {
  // The key "hero" reads "hero.json" and "hero.atlas". If the atlas fails, its own report stands
  // and the skeleton file is not read.
  return load(fmt::format("{}.json", key), Atlas::load(fmt::format("{}.atlas", key)));
}

// Searches the bones in order, so a caller that asks often does better to keep the id.
std::optional<BoneId> SkeletonData::findBone(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) return std::nullopt;
  return static_cast<BoneId>(found - bones.begin());
}

// The pointer refers into this data and is valid only while the data lives.
const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
  const auto found = animations.find(name);
  return found == animations.end() ? nullptr : &found->second;
}

}  // namespace engine
