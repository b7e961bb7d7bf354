// The channel to the update service: its pipe name, the account it runs as,
// and the client end point that reaches it only when the socket and the
// process listening on it are the update service's. The update service calls
// back to stop the program (ArretPourMaj), so a socket that another account
// owns or may write, or a listener running as another account, is refused
// before any message is read.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/noyau/Chaine.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/pipes/I_PointDAttacheCanauxCommunication.h"

namespace tessaron {

inline constexpr char16_t KNomTubeSvcMaj[] = u"\\\\.\\pipe\\Corvalis\\ServiceMiseAJour\\v1.0";

// The account of the update service besides root; none by default (root
// alone). Main thread.
void DefinirCompteServiceMaj(std::optional<uid_t> ACompte);
std::optional<uid_t> CompteServiceMaj();

// The account named in a settings file: the attribute "Compte" of its element
// "ServiceMiseAJour", a user name or a decimal uid; none when the element, the
// attribute or the account is missing (an account that is not found is none).
inline constexpr const char16_t* KElementServiceMaj = u"ServiceMiseAJour";
std::optional<uid_t> CompteServiceMajDepuisTexte(UStringView ACompte);
std::optional<uid_t> LireCompteServiceMaj(const TNoeudXML& ARacine);

// 0 when AChemin (not followed) is a socket owned by an account that
// ArretPourMajAutorise admits and that others may not write; EACCES when it
// is not; the system's error when it cannot be looked at.
uint32_t VerifierSocketServiceMaj(const std::string& AChemin);

// The client end point of the update service's pipe (message mode): Ouvrir
// gives EACCES, without connecting, for a socket VerifierSocketServiceMaj
// refuses, and EACCES, the connection closed, for a listener running as an
// account ArretPourMajAutorise refuses.
IPtr<IPointDAttacheCanauxCommunication> CreerPointDAttacheClientSvcMaj(
    UStringView ANomTube = KNomTubeSvcMaj);

}  // namespace tessaron
