/*
 * Holds the single set of answer handlers, built on first use.
 */
#include "platform/host_answers.h"

HostAnswers& hostAnswers() {
  static HostAnswers answers;
  return answers;
}
