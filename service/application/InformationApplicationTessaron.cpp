// The server's identity: version, application information and the execution
// context of an instance.
#include "service/application/InformationApplicationTessaron.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/MagasinCles.h"
#include "service/application/ContexteExecution.h"
#include "service/application/DossiersDonnees.h"
#include "service/application/Ressources.h"
#include "service/application/RessourcesApplications.h"

namespace tessaron {

namespace {

constexpr UStringView KCleSurchargeRepertoires = u"SOFTWARE\\Corvalis\\SurchargeRepertoiresWindows";

// An empty path stays empty: adding the "/" would turn "no folder" into the root of the file
// system.
UString InfoAppAvecBarre(UString AChemin) {
  if (!AChemin.empty() && AChemin.back() != u'/') AChemin += u'/';
  return AChemin;
}

// The cause of a folder that could not be created: a refused write is that of
// its nearest existing parent, where the first missing folder was to be made.
UString InfoAppCauseCreation(const UString& ADossier, int AErreur) {
  // The loop drops the last part before its first test, since the folder itself is the one that
  // failed. For "/a/b/c/" with only "/a" present it tries "/a/b", then names "/a". It stops at "/"
  // without testing it. AErreur is taken by value, so the calls made here cannot change the error
  // reported.
  std::string LParent = VersUtf8(ADossier);
  struct stat s {};
  do {
    while (LParent.size() > 1 && LParent.back() == '/') LParent.pop_back();
    const size_t p = LParent.find_last_of('/');
    LParent = p == std::string::npos || p == 0 ? std::string("/") : LParent.substr(0, p);
  } while (LParent != "/" && SystemeFichiers().EtatChemin(LParent, &s) != 0);
  return TexteErreurFichier(AErreur, DepuisUtf8(LParent), u"écriture");
}

UString InfoAppNombre(int64_t n) {
  return DepuisUtf8(std::to_string(n));
}

// An override is used only when it is an absolute path without "." or ".."
// parts: the key store is outside input.
bool InfoAppCheminAbsoluSur(const UString& AChemin) {
  // An embedded null character would cut the path short once it is handed to a C function.
  if (AChemin.empty() || AChemin.front() != u'/' || AChemin.find(u'\0') != UString::npos)
    return false;
  size_t d = 0;
  // Whole parts are compared, so "/a/../b" is refused while "/a..b" is accepted. Each turn starts
  // after the last separator, and the "<=" lets a path ending in "/" yield a last, empty part.
  while (d <= AChemin.size()) {
    size_t f = AChemin.find(u'/', d);
    if (f == UString::npos) f = AChemin.size();
    const UStringView LPartie(AChemin.data() + d, f - d);
    if (LPartie == u"." || LPartie == u"..") return false;
    d = f + 1;
  }
  return true;
}

// Gives the override named ANom, or an empty text when it is absent, is not of type rdString, is
// not an acceptable path or cannot be read. TrouverRepertoires takes the empty text as the sign to
// use the usual folder.
UString InfoAppSurcharge(UStringView ANom) {
  try {
    TValeurRegistre v;
    if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleSurchargeRepertoires, ANom, v) &&
        v.Type == rdString && InfoAppCheminAbsoluSur(v.Chaine))
      return v.Chaine;
  } catch (const Exception&) {
    // An unreadable key store leaves the folders of the system.
  }
  return {};
}

UString InfoAppDonneesUtilisateur() {
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask, and the default
  // under the home folder is used.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return DepuisUtf8(x);
  const UString LMaison = RepertoireUtilisateur();
  return LMaison.empty() ? UString() : InfoAppAvecBarre(LMaison) + u".local/share";
}

// Creates the folder and its parents; the parts created get AMode.
bool InfoAppCreerDossier(const UString& AChemin, mode_t AMode) {
  ISystemeFichiers& f = SystemeFichiers();
  const std::string c = VersUtf8(AChemin);
  // The search starts at 1 to skip the leading "/". For "/a/b" it creates "/a", then the whole
  // path when no further "/" is found. A part that exists already (EEXIST) is passed over and
  // keeps its own mode.
  for (size_t p = c.find('/', 1);; p = c.find('/', p + 1)) {
    const std::string LPartie = c.substr(0, p);
    if (!LPartie.empty() && f.CreerDossier(LPartie, AMode) != 0 && errno != EEXIST) return false;
    if (p == std::string::npos) break;
  }
  // EEXIST is also the answer for a plain file of that name, so the end of the path is checked to
  // be a folder.
  struct stat s {};
  return f.EtatChemin(c, &s) == 0 && S_ISDIR(s.st_mode);
}

}  // namespace

TypeVersion VersionTessaron() {
  return TypeVersion{24, 0, 5, 17};
}

UString AnneeVersionProduit(TypeProduitCorvalis AProduit, int32_t AMajeure) {
  // Looks up the year of versions 20 to 26, the first entry standing for 20. A null entry, or a
  // version outside the range, gives the number itself as text: for PCV_KIV, 24 gives "2013" but
  // 21 gives "21".
  auto Annees20a26 = [AMajeure](std::array<const char16_t*, 7> ALibelles) -> UString {
    if (AMajeure >= 20 && AMajeure <= 26 && ALibelles[AMajeure - 20])
      return ALibelles[AMajeure - 20];
    return InfoAppNombre(AMajeure);
  };
  switch (AProduit) {
    case PCV_KIV:
      // Up to 16 the year follows by addition: 16 + 1994 = 2010.
      if (AMajeure >= 0 && AMajeure <= 16) return InfoAppNombre(AMajeure + 1994);
      return Annees20a26({u"2011", nullptr, u"2012", nullptr, u"2013", u"2014", u"2015"});
    case PCV_MALVERO:
      // Same rule with another base: 12 + 1998 = 2010.
      if (AMajeure >= 0 && AMajeure <= 12) return InfoAppNombre(AMajeure + 1998);
      return Annees20a26({nullptr, u"2011", nullptr, u"2012", u"2013", u"2014", u"2015"});
    case PCV_NEBRIX:
      return Annees20a26({u"2011", u"2011", u"2012", u"2012", u"2013", u"2014", u"2015"});
    default:
      return InfoAppNombre(AMajeure);
  }
}

// Moves ADecalage places along the list of the product's versions, not along the numbers, so gaps
// are jumped. For PCV_KIV, 16 with +1 gives 20 and 24 with -1 gives 22. A version not in the list,
// a move past either end (30 with +1) or another product gives AMajeure back unchanged.
int32_t VersionVoisineProduit(TypeProduitCorvalis AProduit, int32_t AMajeure, int32_t ADecalage) {
  // This product has no list: the number is simply shifted and never goes below 1. The sum is made
  // in 64 bits so that it cannot overflow before the comparison.
  if (AProduit == PCV_NEBRIX) return std::max<int64_t>(1, int64_t{AMajeure} + ADecalage);
  std::vector<int32_t> LPubliees;
  auto Ajouter = [&LPubliees](int32_t ADe, int32_t AA) {
    for (int32_t i = ADe; i <= AA; ++i) LPubliees.push_back(i);
  };
  if (AProduit == PCV_KIV) {
    Ajouter(1, 16);
    Ajouter(20, 20);
    Ajouter(22, 22);
  } else if (AProduit == PCV_MALVERO) {
    Ajouter(1, 12);
    Ajouter(21, 21);
    Ajouter(23, 23);
  } else {
    return AMajeure;
  }
  Ajouter(24, 30);
  // The list must be in ascending order with no duplicates, because the position found here is
  // what ADecalage is added to.
  auto it = std::find(LPubliees.begin(), LPubliees.end(), AMajeure);
  if (it == LPubliees.end()) return AMajeure;
  const int64_t LCible = (it - LPubliees.begin()) + int64_t{ADecalage};
  if (LCible < 0 || LCible >= static_cast<int64_t>(LPubliees.size())) return AMajeure;
  return LPubliees[static_cast<size_t>(LCible)];
}

UString NomCourtProduit(TypeProduitCorvalis AProduit, int32_t AGenre) {
  if (AProduit == PCV_MALVERO && AGenre == 12) return u"Tulvanex";
  if (AProduit == PCV_KIV || AProduit == PCV_MALVERO) return NomDuProduit(AProduit);
  return {};
}

// Names in two steps: the kinds both products share, then those of PCV_MALVERO alone. An empty
// text means that the product has no name for this kind; kind 4, for example, is named only for
// PCV_MALVERO.
UString NomApplicationProduit(TypeProduitCorvalis AProduit, int32_t AGenre) {
  if (AProduit != PCV_KIV && AProduit != PCV_MALVERO) return {};
  const UString P = NomDuProduit(AProduit);
  switch (AGenre) {
    case 0:
      return P + u" " + Charger(RS_NomMonoposte);
    case 1:
      return Charger(RS_NomClient) + u" " + P;
    case 2:
      return Charger(RS_NomServeur) + u" " + P;
    case 3:
      return Charger(RS_NomRelais) + u" " + P;
    case 7:
      return Charger(RS_NomAdministrationServeur) + u" " + P;
    case 8:
      return Charger(RS_NomAdministrationRelais) + u" " + P;
    case 13:
      return P;
    default:
      break;
  }
  if (AProduit != PCV_MALVERO) return {};
  switch (AGenre) {
    case 4:
      return P + u".net";
    case 9:
      return Charger(RS_NomAdministrationMalveroNet);
    case 12:
      return u"Tulvanex";
    default:
      return {};
  }
}

TInformationApplication::TInformationApplication(UString ANomProduit, TypeVersion AVersion)
    : TInformationApplication(PCV_KIV, std::move(AVersion), KGenreServeur, UString(), UString()) {
  // The delegated constructor received an empty year and worked out a product name from the kind;
  // both are replaced here. The version is read from FVersion because AVersion has been moved
  // from.
  FAnnee = AnneeVersionProduit(PCV_KIV, FVersion.VersionMajeure());
  FNomProduit = std::move(ANomProduit);
}

TInformationApplication::TInformationApplication(TypeProduitCorvalis AProduit, TypeVersion AVersion,
                                                 int32_t AGenre, UString AAnnee,
                                                 UString ANomProduitRapport)
    : TObjetInterfacable(true),
      FProduit(AProduit),
      FVersion(std::move(AVersion)),
      FGenre(AGenre),
      FAnnee(std::move(AAnnee)),
      FNomProduitRapport(std::move(ANomProduitRapport)),
      FPays(GetPaysDistribution()) {
  // The body runs once the members are initialised, which the names below need as they are built
  // from FProduit and FGenre. GetRepertoirePour later uses FNomProduit as a folder name, so
  // changing it moves the folders.
  TrouverRepertoires();
  FNomApplication = NomApplicationProduit(FProduit, FGenre);
  FNomProduit = NomCourtProduit(FProduit, FGenre);
}

// An override from the key store wins over the system's folder. The user folder may still be empty
// afterwards, when no home folder is known; GetRepertoirePour then falls back to the folder of the
// executable.
void TInformationApplication::TrouverRepertoires() {
  FRepertoireCommun = InfoAppSurcharge(u"CSIDL_COMMON_APPDATA");
  FRepertoireUtilisateur = InfoAppSurcharge(u"CSIDL_APPDATA");
  if (FRepertoireCommun.empty()) FRepertoireCommun = RepertoireRacineDonnees();
  if (FRepertoireUtilisateur.empty()) FRepertoireUtilisateur = InfoAppDonneesUtilisateur();
}

// The member is assigned last, so a folder that cannot be created or is refused by
// VerifierDossiersDonnees leaves the former one in place. The folder must be created first, as the
// check refuses a missing one. An empty path clears the member with no check.
void TInformationApplication::SetRepertoireDonnees(const UString& ARepertoire) {
  UString LRepertoire = InfoAppAvecBarre(ARepertoire);
  if (!LRepertoire.empty() && !TDirectory::CreateDirectory(LRepertoire))
    throw EOSError(Format(RS_CreationDossierImpossible,
                          {LRepertoire, InfoAppCauseCreation(LRepertoire, errno)}));
  if (!LRepertoire.empty()) VerifierDossiersDonnees(LRepertoire);
  FRepertoireDonnees = std::move(LRepertoire);
}

UString TInformationApplication::GetTexteNommage(int32_t ANumero) {
  switch (ANumero) {
    case 1:
      return u"Tessaron";
    case 2:
      return u"Serveur";
    case 3:
      return u"Administration";
    default:
      return {};
  }
}

UString TInformationApplication::GetIdentifiantGenre() {
  // A kind outside the table gives an empty identifier instead of reading past its ends.
  if (FGenre < 0 || FGenre >= static_cast<int32_t>(KIdentifiantsGenres.size())) return {};
  return UString(KIdentifiantsGenres[static_cast<size_t>(FGenre)]);
}

int32_t TInformationApplication::GetVersionVoisine(uint8_t AProduit, int32_t AMajeure,
                                                   int32_t ADecalage) {
  return VersionVoisineProduit(static_cast<TypeProduitCorvalis>(AProduit), AMajeure, ADecalage);
}

// Builds the label shared by the GetLibelle methods: name, then country suffix or instance name,
// then year, then version numbers. ANombre sets how much of the version is shown: 0 nothing, 1 the
// year alone, more the year and the numbers. For version 24 of PCV_KIV, 1 ends the label with "
// 2013".
UString TInformationApplication::Libelle(const TypeVersion& AVersion, int32_t ANombre,
                                         IInterface* AContexteExecution, uint32_t AOptions,
                                         TypeProduitCorvalis AProduit,
                                         const UString& ANomApplication, const UString& ANomCourt) {
  // An ANombre of 0 hides the version, yet at least one number is asked for here.
  const TypeVersion LNumeros(AVersion, std::max(ANombre, 1));
  // Major versions up to 8 of this product have a fixed label, which ignores the options, the
  // country and the instance.
  if (ANombre != 0 && AProduit == PCV_MALVERO && LNumeros.VersionMajeure() <= 8)
    return u"MALVERO " + LNumeros.EnChaine();
  UString r;
  // This option wins when both name options are set.
  if (AOptions & KLibelleSansNom) {
  } else if (AOptions & KLibelleAvecNomApplication) {
    r = ANomApplication;
  } else {
    r = ANomCourt;
  }
  if (FPays == TypePaysDistribution::BELGIQUE) {
    r += u" - be";
  } else if (FPays == TypePaysDistribution::SUISSE) {
    r += u" - ch";
  } else if ((FPays == TypePaysDistribution::FRANCE || FPays == TypePaysDistribution::ITALIE) &&
             (AOptions & KLibelleAvecNomServeur)) {
    IPtr<IContexteExecution> LContexte = Supports<IContexteExecution>(AContexteExecution);
    // The current context is used only when the caller gave none. An object that was given but
    // does not offer IContexteExecution leaves the label without an instance name.
    if (!AContexteExecution) LContexte = GetContexteExecution();
    const UString LNom = LContexte ? LContexte->GetNomInstance() : UString();
    if (!LNom.empty()) r += u" " + LNom;
  }
  if (ANombre != 0) r += u" " + AnneeVersionProduit(AProduit, LNumeros.VersionMajeure());
  if (ANombre > 1) r += u" - " + LNumeros.EnChaine(u".", 1);
  return r;
}

UString TInformationApplication::GetLibelleVersion(const TypeVersion& AVersion, int32_t ANombre,
                                                   IInterface* AContexteExecution,
                                                   uint32_t AOptions) {
  return Libelle(AVersion, ANombre, AContexteExecution, AOptions, FProduit, FNomApplication,
                 FNomProduit);
}

UString TInformationApplication::GetLibelleVersionApplication(int32_t ANombre,
                                                              IInterface* AContexteExecution,
                                                              uint32_t AOptions) {
  return GetLibelleVersion(FVersion, ANombre, AContexteExecution, AOptions);
}

UString TInformationApplication::GetLibelleVersionAutre(const TypeVersion& AVersion,
                                                        int32_t ANombre, uint8_t ATypeApplication,
                                                        uint8_t AProduit, uint32_t AOptions) {
  auto LProduit = static_cast<TypeProduitCorvalis>(AProduit);
  // This product is named after another one, chosen by the first two numbers of the version: 22.0
  // is shown as PCV_KIV, 23.0 as PCV_MALVERO, and any other as the product of this application.
  // Naming it directly would give empty names.
  if (LProduit == PCV_NEBRIX) {
    const TypeVersion LDeux(AVersion, 2);
    if (LDeux == TypeVersion{22, 0}) {
      LProduit = PCV_KIV;
    } else if (LDeux == TypeVersion{23, 0}) {
      LProduit = PCV_MALVERO;
    } else {
      LProduit = FProduit;
    }
  }
  return Libelle(AVersion, ANombre, nullptr, AOptions, LProduit,
                 NomApplicationProduit(LProduit, ATypeApplication),
                 NomCourtProduit(LProduit, ATypeApplication));
}

UString TInformationApplication::GetRepertoire(int32_t AGenreDossier, int32_t AProfondeur,
                                               const UString& ASousDossier, uint32_t AOptions) {
  // The depth and the subfolder change places between the two methods; keep this in mind when
  // adding a parameter.
  return GetRepertoirePour(GetIdentifiantGenre(), AGenreDossier, ASousDossier, AOptions,
                           AProfondeur);
}

// Joins a base folder, the levels chosen by AProfondeur, the country and the subfolder. The result
// ends with "/". It may name a folder that does not exist unless KOptionRepertoireCreer is given.
UString TInformationApplication::GetRepertoirePour(const UString& AIdentifiantGenre,
                                                   int32_t AGenreDossier,
                                                   const UString& ASousDossier, uint32_t AOptions,
                                                   int32_t AProfondeur) {
  UString r;
  mode_t LMode = 0700;
  switch (AGenreDossier) {
    case 0:
      r = FRepertoireCommun;
      // Folders created under the common folder are open to their group as well; those of the user
      // and the temporary ones are for the owner alone.
      LMode = 0770;
      break;
    case 1:
      r = FRepertoireUtilisateur;
      break;
    case 2:
      r = RepertoireTemporairePrive();
      break;
    default:
      break;
  }
  if (!r.empty()) {
    r = InfoAppAvecBarre(r) + u"Corvalis/";
    // Depth 0 leaves out the product and 1 the kind; 2 has both, 3 adds a level for all versions
    // and 4 one for this version. At depth 4, version 24.0 of the year 2013 gives a level ending
    // in "(2013)".
    if (AProfondeur != 0) r += FNomProduit + u"/";
    if (AProfondeur != 1) r += AIdentifiantGenre + u"/";
    if (AProfondeur == 3) r += u"TOUTES VERSIONS/";
    if (AProfondeur == 4) {
      const TypeVersion LDeux(FVersion, 2);
      r += u"VERSION " + LDeux.EnChaine(u"-") + u" (" + FAnnee + u")/";
    }
  } else {
    // Reached for an unknown AGenreDossier or an empty base. The product, kind and version levels
    // are then left out, but the country and the subfolder are still added.
    r = InfoAppAvecBarre(TPath::RepertoireExecutable(true));
  }
  if (AOptions & KOptionRepertoirePays) r += MajusculesAscii(GetCodePays()) + u"/";
  if (!ASousDossier.empty()) r = InfoAppAvecBarre(r + ASousDossier);
  // InfoAppCreerDossier also makes the missing parents, with the same mode.
  if ((AOptions & KOptionRepertoireCreer) && !InfoAppCreerDossier(r, LMode))
    throw EOSError(Format(RS_CreationDossierImpossible, {r, InfoAppCauseCreation(r, errno)}));
  return r;
}

// AVersion is copied, not moved, into the base's argument: the year is computed from it in the
// same call, where the order of evaluation is not fixed.
TInformationApplicationCustomSco::TInformationApplicationCustomSco(TypeProduitCorvalis AProduit,
                                                                   TypeVersion AVersion,
                                                                   int32_t AGenre,
                                                                   UString ANomProduitRapport)
    : TInformationApplication(AProduit, AVersion, AGenre,
                              AnneeVersionProduit(AProduit, AVersion.VersionMajeure()),
                              std::move(ANomProduitRapport)) {}

// An empty version stands for the server's own.
TInformationApplicationKIV::TInformationApplicationKIV(TypeProduitCorvalis AProduit,
                                                       TypeVersion AVersion, int32_t AGenre)
    : TInformationApplicationCustomSco(
          AProduit, AVersion.EstVide() ? VersionTessaron() : std::move(AVersion), AGenre, u"KIV") {}

// Asking for this path also creates it, so the call can raise EOSError.
UString RepertoireServeurs(IInformationApplication& AInformation) {
  return AInformation.GetRepertoire(0, 4, UString(),
                                    KOptionRepertoireCreer | KOptionRepertoirePays);
}

void CreerContexteExecutionServeur(IInformationApplication& AInformation,
                                   const UString& ANomInstance,
                                   IPtr<IContexteExecution>& AContexte) {
  // The folder is made ready before the context is created; if that fails, AContexte is not
  // touched.
  CreerContexteExecution(ANomInstance, RepertoireServeurs(AInformation), AContexte);
}

UString RepertoireComposant(const UString& AIdComposant) {
  // The identifier must be a single folder name: a separator, "." or ".." would lead out of the
  // data root, or to the root itself, and a null character would cut the path.
  if (AIdComposant.empty() || AIdComposant == u"." || AIdComposant == u".." ||
      AIdComposant.find_first_of(u"/\\", 0) != UString::npos ||
      AIdComposant.find(u'\0') != UString::npos)
    throw EConvertError(Format(RS_NomDossierInvalide, {AIdComposant}));
  UString LRepertoire = InfoAppAvecBarre(RepertoireRacineDonnees()) + AIdComposant + u"/";
  if (!TDirectory::CreateDirectory(LRepertoire))
    throw EOSError(Format(RS_CreationDossierImpossible,
                          {LRepertoire, InfoAppCauseCreation(LRepertoire, errno)}));
  return LRepertoire;
}

// Cuts at spaces outside quotes and drops the quotes, which may open inside a word: ab"c d"e gives
// one argument, abc de. There is no escape for a quote, an unclosed one runs to the end of the
// text, and a tab is an ordinary character.
std::vector<UString> DecouperLigneDeCommande(UStringView ATexte) {
  std::vector<UString> LArguments;
  UString LCourant;
  bool LDansGuillemets = false, LEnCours = false;
  for (char16_t c : ATexte) {
    if (c == u'"') {
      LDansGuillemets = !LDansGuillemets;
      // LEnCours marks an argument as begun even with no character in it, so "" gives an empty
      // argument while a run of spaces gives none.
      LEnCours = true;
    } else if (c == u' ' && !LDansGuillemets) {
      if (LEnCours) LArguments.push_back(std::move(LCourant));
      // After the move the text is valid but its content is unspecified, so it is cleared before
      // the next argument.
      LCourant.clear();
      LEnCours = false;
    } else {
      LCourant += c;
      LEnCours = true;
    }
  }
  if (LEnCours) LArguments.push_back(std::move(LCourant));
  return LArguments;
}

}  // namespace tessaron
