#pragma once

#include <memory>

#include "registry/post_tab.h"

class PostDetail;
class PostInfo;
enum class PostDetailType;

/// An empty post or detail of the class for its kind; null when there is none.
[[nodiscard]] std::shared_ptr<PostInfo> makePost(ePostTabType tab, int kind);
[[nodiscard]] std::shared_ptr<PostDetail> makePostDetail(PostDetailType type);
