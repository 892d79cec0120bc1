/*
 * Connects the callbacks through which the host platform answers to the login and app version
 * singletons. Registering only assigns lambdas, so a second run replaces them with equal ones.
 */
#include "net/connection/register_host_answers.h"

#include "net/connection/app_version.h"
#include "net/connection/network_login.h"
#include "platform/host_answers.h"

void registerHostAnswers() {
  using Text = HostAnswers::Text;
  HostAnswers& answers = hostAnswers();
  // Each lambda fetches its singleton when the answer arrives rather than capturing a pointer now,
  // so registering does not itself create the login or version object.
  answers.analyticsUserSet = [] { NNetworkLogin::getInstancePtr()->onIgawSetUser(); };
  answers.analyticsInitialised = [] { NNetworkLogin::getInstancePtr()->onIgawInit(); };
  answers.analyticsSessionStarted = [] { NNetworkLogin::getInstancePtr()->onIgawStartSession(); };
  answers.analyticsPopupLoaded = [](bool loaded) { NNetworkLogin::getInstancePtr()->onIgawLoadPopup(loaded); };
  answers.platform = [](Text storeLetter) { NNetworkLogin::getInstancePtr()->OnFlotform(storeLetter); };
  answers.deviceId = [](Text deviceId, Text storeLetter) {
    NNetworkLogin::getInstancePtr()->OnDeviceID(deviceId, storeLetter);
  };
  answers.appVersion = [](Text version, Text deviceAddress) {
    CAppVersion::getInstancePtr()->responseAppVersion(version, deviceAddress);
  };
  answers.permission = [](bool granted) { CAppVersion::getInstancePtr()->responsePermission(granted); };
}
