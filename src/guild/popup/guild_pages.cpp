/*
 * Keeps one table of page makers, built on the first call.
 */
#include "guild/popup/guild_pages.h"

GuildPageMakers& guildPageMakers() {
  static GuildPageMakers makers;
  return makers;
}
