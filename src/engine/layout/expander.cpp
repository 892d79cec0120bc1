/*
 * Rewrites a parsed layout so that its repeats, conditions, slots and components are gone and
 * built-in elements remain. Each element goes through `expand`, which settles how often it occurs,
 * and then `expandOnce`, which tests its conditions, expands its children and chooses by kind what
 * takes its place. A component's body runs through the same two steps in a new scope that holds
 * its parameters but none of the caller's variables. Top-level children are handled in order, so a
 * `define` must come before its uses.
 */
#include "engine/layout/expander.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/layout/box.h"
#include "engine/layout/substitution.h"
#include "engine/storage/files.h"

namespace engine::layout {
namespace {

/// Stops repeats and components that multiply without end.
constexpr int kMaxSteps = 50'000;

constexpr std::string_view kControlAttributes[] = {"repeat", "each", "as", "from", "var", "if", "unless"};

using Elements = std::vector<Element>;

// `expand` takes a copy, so a counter or depth set for one element does not reach its siblings.
// The slot content is a pointer, so that all copies draw from the same list.
struct Scope {
  Variables variables;
  std::string usedAt;               ///< The places of the uses that led here, each followed by ": ".
  Elements* slotContent = nullptr;  ///< The children that the present component was given and has not placed yet.
  int depth = 0;
};

// Other spellings count as true, "no" and "0.0" among them.
bool isTrue(std::string_view value) {
  return !value.empty() && value != "0" && value != "false";
}

class Expander {
 public:
  explicit Expander(ComponentLibrary& library) : library_(library) {}

  Element expandLayout(const Element& layout) {
    Element root = withValues(layout, {});
    for (const Element& child : layout.children) {
      if (child.kind == "define") {
        define(child);
      } else {
        expand(child, {}, root.children);
      }
    }
    return root;
  }

 private:
  // What is left after "component" is taken are the parameters with their defaults. The body keeps
  // its braces until a use gives them values.
  void define(Element definition) {
    const auto name = definition.take("component");
    if (!name) definition.fail("needs \"component\"");
    if (isBuiltIn(*name) || definitions_.contains(*name)) definition.fail("has a name that is taken");
    definitions_.emplace(*name, std::move(definition));
  }

  /// The element without its children, with braces worked out.
  static Element withValues(const Element& element, const Scope& scope) {
    // A use at "ui/a.xml:12" of something at "ui/b.xml:3" gives "ui/a.xml:12: ui/b.xml:3".
    Element result{.kind = element.kind, .source = scope.usedAt + element.source};
    for (const auto& [name, value] : element.attributes) {
      if (std::ranges::count(kControlAttributes, name)) continue;
      result.attributes.push_back({name, substitute(value, scope.variables, result)});
    }
    return result;
  }

  // Absent differs from empty: without "if" an element stays, but an "if" whose value comes out
  // empty removes it.
  static std::optional<std::string> control(const Element& element, std::string_view name, const Scope& scope) {
    const std::string* value = element.find(name);
    return value ? std::optional(substitute(*value, scope.variables, element)) : std::nullopt;
  }

  static int wholeNumber(const Element& element, std::string_view text) {
    const auto number = toNumber(text);
    if (!number) element.fail(fmt::format("cannot count with \"{}\"", text));
    return static_cast<int>(*number);
  }

  void expand(const Element& element, Scope scope, Elements& out) {
    // Components pass their depth on to their bodies, so one that uses itself without end stops
    // here.
    if (++scope.depth > Element::kMaxDepth) element.fail("is nested too deeply, or uses itself");
    const auto count = control(element, element.kind == "repeat" ? "count" : "repeat", scope);
    const auto each = control(element, "each", scope);
    if (!count && !each) return expandOnce(element, scope, out);

    const std::string counter = control(element, "var", scope).value_or("i");
    const std::string fieldList = control(element, "as", scope).value_or("item");
    const int from = wholeNumber(element, control(element, "from", scope).value_or("1"));
    // The pieces are views into `each` and `fieldList`, which therefore have to live as long as
    // the loop.
    const auto items = each ? split(*each, ',') : std::vector<std::string_view>{};
    const auto fields = split(fieldList, ' ');
    const int times = each ? static_cast<int>(items.size()) : wholeNumber(element, *count);
    for (int index = 0; index < times; ++index) {
      // Set before `expandOnce`, so "if" and "unless" are judged anew for each pass: from 3, two
      // passes see 3 and 4.
      scope.variables[counter] = std::to_string(from + index);
      if (each) bindFields(element, fields, split(items[index], '|'), scope.variables);
      expandOnce(element, scope, out);
    }
  }

  static void bindFields(const Element& element, const std::vector<std::string_view>& names,
                         const std::vector<std::string_view>& values, Variables& variables) {
    if (values.size() > names.size()) element.fail("has an item with more fields than \"as\" names");
    // Missing fields are emptied, or they would keep the previous item's values. With the names
    // "id price", the item "7" gives id 7 and an empty price.
    for (size_t field = 0; field < names.size(); ++field) {
      variables[std::string(names[field])] = field < values.size() ? values[field] : "";
    }
  }

  void expandOnce(const Element& element, const Scope& scope, Elements& out) {
    if (++steps_ > kMaxSteps) element.fail("makes too many elements");
    // Tested before the children and the component are expanded, which lets a condition end a
    // component's use of itself.
    if (!isTrue(control(element, "if", scope).value_or("true"))) return;
    if (isTrue(control(element, "unless", scope).value_or("false"))) return;

    Element result = withValues(element, scope);
    // Children are expanded in the caller's scope before a component receives them, so their
    // braces see the caller's variables, not the component's.
    for (const Element& child : element.children) expand(child, scope, result.children);
    if (result.kind == "repeat") {
      result.take("count");
      if (!result.attributes.empty()) result.fail(fmt::format("has no attribute \"{}\"", result.attributes[0].name));
      std::ranges::move(result.children, std::back_inserter(out));
    } else if (result.kind == "slot") {
      fillSlot(result, scope, out);
    } else if (isBuiltIn(result.kind)) {
      out.push_back(std::move(result));
    } else {
      out.push_back(useComponent(std::move(result), scope.depth));
    }
  }

  // Moves the matching children out of the list, so a second slot of the same name finds nothing.
  // A slot without a name takes the children that name none, and keys stay behind for
  // `useComponent`.
  static void fillSlot(Element& slot, const Scope& scope, Elements& out) {
    if (!scope.slotContent) slot.fail("belongs in a component");
    const std::string name = slot.take("name").value_or("");
    Elements waiting;
    for (Element& child : *scope.slotContent) {
      const std::string* wanted = child.find("slot");
      const bool belongs = (wanted ? *wanted : "") == name && child.kind != "key";
      if (belongs) child.take("slot");
      (belongs ? out : waiting).push_back(std::move(child));
    }
    *scope.slotContent = std::move(waiting);
  }

  // A definition in the layout wins over a shared component. The reference stays valid while
  // nested uses load more, because a map does not move its entries.
  const Element& componentFor(Element& use) {
    const std::string name = use.kind == "use" ? use.take("component").value_or("") : use.kind;
    if (const auto own = definitions_.find(name); own != definitions_.end()) return own->second;
    if (const Element* shared = library_.find(name)) return *shared;
    use.fail(fmt::format("is unknown: there is no component \"{}\"", name));
  }

  Element useComponent(Element use, int depth) {
    const Element& component = componentFor(use);
    Scope inner{.usedAt = use.source + ": ", .slotContent = &use.children, .depth = depth};
    for (const auto& [name, fallback] : component.attributes) {
      // Parameters are bound in order, so a default can refer to those before it. A given value
      // has had its braces worked out by the caller.
      const auto given = use.take(name);
      inner.variables[name] = given ? *given : substitute(fallback, inner.variables, component);
    }

    Elements roots;
    for (const Element& child : component.children) expand(child, inner, roots);
    if (roots.size() != 1) component.fail("must make exactly one element");
    Element& root = roots.front();
    // Attributes that are no parameters go to the root, behind its own, so that they override
    // them. A "slot" among them still steers the result into an outer component's slot.
    std::ranges::move(use.attributes, std::back_inserter(root.attributes));
    for (Element& unplaced : use.children) {
      if (unplaced.kind != "key") unplaced.fail(fmt::format("has no slot to go to in <{}>", use.kind));
      root.children.push_back(std::move(unplaced));
    }
    return std::move(root);
  }

  ComponentLibrary& library_;
  std::map<std::string, Element> definitions_;
  int steps_ = 0;
};

}  // namespace

const Element* ComponentLibrary::find(const std::string& name) {
  if (const auto known = components_.find(name); known != components_.end()) return &known->second;
  const std::string file = fmt::format("{}{}.xml", kFolder, name);
  if (!Files::instance().exists(file)) return nullptr;
  return &components_.emplace(name, Element::read(file, "component")).first->second;
}

Element expand(const Element& layout, ComponentLibrary& library) {
  return Expander(library).expandLayout(layout);
}

}  // namespace engine::layout
