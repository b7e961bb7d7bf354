// The models of the settings of earlier versions.
#include "service/application/RecuperateurConfiguration.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvPath.h"
#include "service/application/Administrateurs.h"
#include "service/application/RessourcesPersistance.h"

namespace tessaron {

namespace {

constexpr UStringView KExtensionModele = u".mxcfg";
constexpr off_t KTailleMaxModele = 64 * 1024 * 1024;

// The first two numbers of the version.
std::pair<int64_t, int64_t> VersionModele(const IPtr<IInformationApplication>& AInformation) {
  if (!AInformation) return {0, 0};
  const TypeVersion v = AInformation->GetVersion();
  return {v.Numeros.size() > 0 ? v.Numeros[0] : 0, v.Numeros.size() > 1 ? v.Numeros[1] : 0};
}

// Leading blanks allowed, then a decimal integer and nothing after.
bool LireNumeroModele(UStringView ATexte, int64_t& AValeur) {
  size_t i = 0;
  while (i < ATexte.size() && ATexte[i] == u' ') ++i;
  if (i == ATexte.size() || ATexte.size() - i > 9) return false;
  AValeur = 0;
  for (; i < ATexte.size(); ++i) {
    if (ATexte[i] < u'0' || ATexte[i] > u'9') return false;
    AValeur = AValeur * 10 + (ATexte[i] - u'0');
  }
  return true;
}

// The regular files of ADossier whose name ends with ".mxcfg".
std::vector<std::string> FichiersModeles(const std::string& ADossier) {
  std::vector<std::string> r;
  ISystemeFichiers& f = SystemeFichiers();
  TDescripteurFichier d(f.Ouvrir(ADossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<TEntreeDossier> LEntrees;
  if (!d.Valide() || f.ListerDossier(d.Get(), LEntrees) != 0) return r;
  const std::string LExtension = VersUtf8(KExtensionModele);
  for (const TEntreeDossier& e : LEntrees) {
    const std::string& n = e.Nom;
    if (n.size() <= LExtension.size() ||
        n.compare(n.size() - LExtension.size(), LExtension.size(), LExtension) != 0)
      continue;
    struct stat s;
    if (f.EtatLien(ADossier + "/" + n, &s) == 0 && S_ISREG(s.st_mode)) r.push_back(n);
  }
  return r;
}

// 0700, then 0770 when the folder goes to the administrators group.
bool CreerDossierModeles(const std::string& ADossier) {
  ISystemeFichiers& f = SystemeFichiers();
  struct stat s;
  if (f.EtatChemin(ADossier, &s) == 0) return S_ISDIR(s.st_mode);
  const size_t p = ADossier.find_last_of('/', ADossier.size() > 1 ? ADossier.size() - 2 : 0);
  if (p != std::string::npos && p > 0 && !CreerDossierModeles(ADossier.substr(0, p))) return false;
  if (f.CreerDossier(ADossier, 0700) != 0 && errno != EEXIST) return false;
  gid_t LGroupe;
  if (GidGroupeAdministrateurs(LGroupe) &&
      f.ChangerProprietaire(ADossier, static_cast<uid_t>(-1), LGroupe) == 0)
    f.ChangerMode(ADossier, 0770);
  return f.EtatChemin(ADossier, &s) == 0 && S_ISDIR(s.st_mode);
}

// Replaces AFichier by AOctets: a file beside it (0600), synced, renamed
// over it, the folder synced. False on any failure (the old file stays).
bool EcrireModele(const std::string& AFichier, const std::string& AOctets) {
  ISystemeFichiers& f = SystemeFichiers();
  const std::string LTemporaire = AFichier + ".~" + std::to_string(::getpid());
  f.Supprimer(LTemporaire);
  TDescripteurFichier d(
      f.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!d.Valide()) return false;
  const bool LEcrit = f.ChangerModeOuvert(d.Get(), 0600) == 0 &&
                      EcrireTout(d.Get(), AOctets.data(), AOctets.size()) &&
                      f.Synchroniser(d.Get()) == 0;
  if (d.Fermer() != 0 || !LEcrit || f.Renommer(LTemporaire, AFichier) != 0) {
    f.Supprimer(LTemporaire);
    return false;
  }
  f.SynchroniserDossier(AFichier.substr(0, AFichier.find_last_of('/') + 1));
  return true;
}

}  // namespace

TRecuperateurConfiguration::TRecuperateurConfiguration(IPtr<IInformationApplication> AInformation)
    : TObjetInterfacable(true), FInformation(std::move(AInformation)) {
  DeplacerAnciensModeles();
}

UString TRecuperateurConfiguration::GetRepertoireModeles() {
  if (!FInformation) return {};
  try {
    UString r = FInformation->GetRepertoire(0, 3, u"Modeles", 0);
    if (r.empty()) return {};
    if (r.back() != u'/') r += u'/';
    if (!CreerDossierModeles(TPath::VersNatif(r))) return {};
    return r;
  } catch (const std::exception&) {
    return {};
  }
}

UString TRecuperateurConfiguration::GetNomFichierModele() {
  const UString LDossier = GetRepertoireModeles();
  if (LDossier.empty()) return {};
  const auto [LMajeure, LMineure] = VersionModele(FInformation);
  char LNom[32];
  std::snprintf(LNom, sizeof LNom, "%d-%2d", static_cast<int>(LMajeure),
                static_cast<int>(LMineure));
  return LDossier + DepuisUtf8(LNom) + UString(KExtensionModele);
}

bool TRecuperateurConfiguration::ChercherModele(UString& ANomFichier) {
  ANomFichier.clear();
  const UString LDossier = GetRepertoireModeles();
  if (LDossier.empty()) return false;
  const std::pair<int64_t, int64_t> LPropre = VersionModele(FInformation);
  std::pair<int64_t, int64_t> LMeilleure{0, 0};
  for (const std::string& f : FichiersModeles(TPath::VersNatif(LDossier))) {
    const UString LNom = DepuisUtf8(f.substr(0, f.size() - KExtensionModele.size()));
    const size_t p = LNom.find(u'-');
    if (p == UString::npos) continue;
    std::pair<int64_t, int64_t> LCandidate;
    if (!LireNumeroModele(UStringView(LNom).substr(0, p), LCandidate.first) ||
        !LireNumeroModele(UStringView(LNom).substr(p + 1), LCandidate.second))
      continue;
    if (LCandidate > LMeilleure && LCandidate < LPropre) {
      LMeilleure = LCandidate;
      ANomFichier = LDossier + DepuisUtf8(f);
    }
  }
  return !ANomFichier.empty();
}

void TRecuperateurConfiguration::SauverModele(const TDocumentXML& ADocument) {
  try {
    const UString LFichier = GetNomFichierModele();
    if (LFichier.empty()) return;
    TMemoryStream LFlux;
    EnregistrerDocumentXml(ADocument, LFlux);
    EcrireModele(TPath::VersNatif(LFichier),
                 std::string(LFlux.Octets().begin(), LFlux.Octets().end()));
  } catch (const std::exception&) {
    // A model that cannot be written is no model.
  }
}

bool TRecuperateurConfiguration::ChargerModele(TDocumentXML& ADocument) {
  try {
    UString LFichier;
    if (!ChercherModele(LFichier)) return false;
    std::string LOctets;
    if (!LireFichierEntier(TPath::VersNatif(LFichier), LOctets) ||
        LOctets.size() > static_cast<size_t>(KTailleMaxModele))
      throw Exception(Charger(RS_ErreurLectureFichierXml));
    TDocumentXML LDocument;
    try {
      LDocument.ChargerOctets(LOctets);
    } catch (const std::exception&) {
      throw Exception(Charger(RS_ErreurLectureFichierXml));
    }
    TNoeudXML LRacine = LDocument.DocumentElement();
    if (!LRacine || LRacine.Nom() != u"ROOT") throw Exception(Charger(RS_RootInvalide));
    ADocument = std::move(LDocument);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The former place of the models: the product's data folder. Stops silently
// at the first failure.
void TRecuperateurConfiguration::DeplacerAnciensModeles() {
  try {
    if (!FInformation) return;
    UString LAncien = FInformation->GetRepertoire(0, 2, UString(), 0);
    const UString LDossier = GetRepertoireModeles();
    if (LAncien.empty() || LDossier.empty()) return;
    if (LAncien.back() != u'/') LAncien += u'/';
    if (LAncien == LDossier) return;
    const std::string a = TPath::VersNatif(LAncien), n = TPath::VersNatif(LDossier);
    ISystemeFichiers& s = SystemeFichiers();
    for (const std::string& f : FichiersModeles(a)) {
      if (s.Renommer(a + f, n + f) == 0) continue;
      if (errno != EXDEV) return;
      std::string LOctets;
      if (!LireFichierEntier(a + f, LOctets) || !EcrireModele(n + f, LOctets)) return;
      s.Supprimer(a + f);
    }
  } catch (const std::exception&) {
    // The former models stay where they are.
  }
}

}  // namespace tessaron
