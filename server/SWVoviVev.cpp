/*
 * Makes a port object for each call from the settings service, the synchroniser and an exchange
 * folder, which by default is created on disk when missing. A folder that cannot be used raises
 * before the object exists, so the requested operation does not start.
 */
#include "server/SWVoviVev.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/DossiersConnus.h"
#include "web/MoteurSoap.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_SWVVDossierEchange, u"Dossier d'échange Live@edu inutilisable : %s (%s)");

[[noreturn]] void EchecDossierSWVV(const std::string& AChemin, int AErreur) {
  throw EOSError(Format(Charger(RS_SWVVDossierEchange),
                        {DepuisUtf8(AChemin), DepuisUtf8(std::strerror(AErreur))}));
}

// Each missing folder of AChemin made with mode 0700; the last must be a
// folder (not a link to one).
void CreerDossierSWVV(const std::string& AChemin) {
  // Tries each prefix that ends before a slash, then the whole path: "/srv/data/x" gives "/srv",
  // "/srv/data" and "/srv/data/x". Starting at 1 skips the empty prefix before the leading slash.
  for (size_t p = 1; p <= AChemin.size(); ++p) {
    if (p < AChemin.size() && AChemin[p] != '/') continue;
    const std::string d = AChemin.substr(0, p);
    if (SystemeFichiers().CreerDossier(d, 0700) != 0 && errno != EEXIST) EchecDossierSWVV(d, errno);
  }
  // EEXIST was let through above, and a plain file of that name causes it too, so what stands
  // there is checked.
  struct stat e {};
  if (SystemeFichiers().EtatLien(AChemin, &e) != 0) EchecDossierSWVV(AChemin, errno);
  if (!S_ISDIR(e.st_mode)) EchecDossierSWVV(AChemin, ENOTDIR);
}

}  // namespace

UString DossierEchangeVoviVev() {
  const UString r = RepertoireRacineDonnees() + u"/VoviVev";
  CreerDossierSWVV(VersUtf8(r));
  return r;
}

void EnregistrerPortSWVoviVev(TRegistreSoap& ARegistre, TSWVoviVev::TFonctionSynchro ASynchro,
                              std::function<UString()> ADossierEchange) {
  EnregistrerPortSoap_ISWVoviVev(ARegistre, [ASynchro, ADossierEchange]() {
    // Worked out at each call, not at registration, so a default folder deleted in between is made
    // again.
    UString d = ADossierEchange ? ADossierEchange() : DossierEchangeVoviVev();
    auto i = Nouveau<TPortSWVoviVev>(GetExtensionTypee<IInfosVoviVev>(), std::move(d), ASynchro);
    return IPtr<ISWVoviVev>(i.get());
  });
}

}  // namespace tessaron
