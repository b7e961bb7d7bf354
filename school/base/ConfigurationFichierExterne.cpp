// The external-file configuration of a school base: the kinds' folders and
// the transaction folder.
#include "school/base/ConfigurationFichierExterne.h"

#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/DossiersConnus.h"
#include "school/base/BaseXiSco.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/model/settings/ParametresPropriete.h"
#include "school/model/settings/Type_GestionFichiersExternes.h"
#include "service/application/ContexteExecution.h"

namespace tessaron {

// These texts are folder names on disk: with another text, the files already stored under the old
// name are no longer found.
TS_RESOURCESTRING(RS_SousRepertoireCourrier, u"Courrier");
TS_RESOURCESTRING(RS_SousRepertoireCourriersEnvoyes, u"Courriers envoyés");
TS_RESOURCESTRING(RS_SousRepertoireRapportsImport, u"Rapports import");
TS_RESOURCESTRING(RS_SousRepertoirePhoto, u"PHOTO");
TS_RESOURCESTRING(RS_SousRepertoireOriginaux, u"Originaux");
TS_RESOURCESTRING(RS_SousRepertoireQCM, u"QCM");

namespace {

constexpr char16_t KRepertoireTransactionFichierExterne[] = u"_SysTransaction";
// The folder of the data folder that stands for the program's folder.
constexpr char16_t KRepertoireRessourcesProgrammeFichierExterne[] = u"Ressources";

// How a kind finds its root.
enum TypeRacineGenreFichierExterne : uint8_t {
  // The root is a starting choice: in RepertoireRacinePrincipal, a code or an instance that gives
  // no folder falls back to the data folder.
  RGFE_Code,
  RGFE_Instance,
  RGFE_Donnees,
  RGFE_Programme
};

// A row sets either Nom or Ressource, never both, and sets Code only with RGFE_Code.
// NomSousRepertoireGenre and RepertoireRacinePrincipal read the fields on that assumption.
struct TypeDefinitionGenreFichierExterne {
  uint32_t Genre;
  TypeRacineGenreFichierExterne Racine;
  const char16_t* Code;               // the directory code (RGFE_Code)
  const char16_t* Nom;                // the folder under the root, when not a resource
  const TChaineRessource* Ressource;  // the folder under the root as a resource
  bool AvecIdentificateur;
};

// GFEX_QCM and GFEX_QCMProgramme share a folder name but not a root: the first follows its
// directory code and adds the base identifier, the second is under the program's resources without
// one.
const TypeDefinitionGenreFichierExterne KDefinitionsGenresFichierExterne[] = {
    {GFEX_DocumentJoint, RGFE_Code, u"DOCUMENTJOINT", u"DocJoint", nullptr, true},
    {GFEX_Courrier, RGFE_Instance, nullptr, nullptr, &RS_SousRepertoireCourrier, false},
    {GFEX_CourrierArchive, RGFE_Code, u"COURRIERARCHIVES", nullptr,
     &RS_SousRepertoireCourriersEnvoyes, true},
    {GFEX_InternetCategorie, RGFE_Code, u"INTERNETCATEGORIE", u"InternetCategorie", nullptr, true},
    {GFEX_DocJointEtablissement, RGFE_Code, u"DOCJOINTETABLISSEMENT", u"DocJointEtablissement",
     nullptr, true},
    {GFEX_RapportImport, RGFE_Donnees, nullptr, nullptr, &RS_SousRepertoireRapportsImport, true},
    {GFEX_Photo, RGFE_Code, u"PHOTO", nullptr, &RS_SousRepertoirePhoto, true},
    {GFEX_Original, RGFE_Programme, nullptr, nullptr, &RS_SousRepertoireOriginaux, false},
    {GFEX_QCM, RGFE_Code, u"QCM", nullptr, &RS_SousRepertoireQCM, true},
    {GFEX_DocJointEleve, RGFE_Code, u"DOCJOINTELEVE", u"DocJointEleve", nullptr, true},
    {GFEX_CorrigeDevoir, RGFE_Code, u"CORRIGESDEVOIRS", u"Devoirs", nullptr, true},
    {GFEX_JournalOperations, RGFE_Code, u"JOURNAUXOPERATIONS", u"Journaux", nullptr, true},
    {GFEX_QCMProgramme, RGFE_Programme, nullptr, nullptr, &RS_SousRepertoireQCM, false},
};

// Null for a kind that is not in the table; callers given a kind from outside must test it.
const TypeDefinitionGenreFichierExterne* DefinitionGenreFichierExterne(uint32_t AGenre) {
  for (const auto& d : KDefinitionsGenresFichierExterne)
    if (d.Genre == AGenre) return &d;
  return nullptr;
}

UString NomSousRepertoireGenre(const TypeDefinitionGenreFichierExterne& ADefinition) {
  // The resource is tested first because Nom is null in the rows that have one.
  return ADefinition.Ressource ? Charger(*ADefinition.Ressource) : UString(ADefinition.Nom);
}

UString SansSeparateurFinalFichierExterne(UString AChemin) {
  // "/a/b//" becomes "/a/b"; a lone "/" is kept, since removing it would leave an empty path.
  while (AChemin.size() > 1 && (AChemin.back() == u'/' || AChemin.back() == u'\\'))
    AChemin.pop_back();
  return AChemin;
}

// A folder of the program's own for kind ADefinition copied into its place
// under the data folder when that is missing; failures leave it missing
// (the kind's files are then simply absent).
void SemerGenreDepuisProgramme(const TypeDefinitionGenreFichierExterne& ADefinition) {
  const UString LNom = NomSousRepertoireGenre(ADefinition);
  const UString LCible = TPath::Make(
      TConfigurationFichierExterneSCO::RepertoireRacinePrincipal(ADefinition.Genre), LNom, true);
  // An existing target ends the work, so the copy is made once and files already under the data
  // folder are not overwritten. For GFEX_Original the target is "Ressources/Originaux" under the
  // data folder and the source is "Originaux" beside the executable.
  if (TDirectory::Exists(LCible)) return;
  const UString LSource = TPath::Make(TPath::RepertoireExecutable(), LNom, true);
  if (!TDirectory::Exists(LSource)) return;
  TDirectory::CopyDirectory(LSource, LCible, nullptr, true);
}

}  // namespace

// --- TConfigurationFichierExterne

TConfigurationFichierExterne::TConfigurationFichierExterne(TBaseXiSco* ABaseXi)
    : TObjetInterfacable(true),
      FBaseXi(ABaseXi),
      FInfosGenres(CreerNonCompte<TAssociationCardinalObjet>(true, false)) {}

TConfigurationFichierExterne::~TConfigurationFichierExterne() {
  // Created with CreerNonCompte, so no reference count frees it and it is destroyed by hand.
  FInfosGenres->Detruire();
}

TInfosGenreFichierExterne* TConfigurationFichierExterne::InfosGenre(uint32_t AGenre) {
  TObjetInterfacable* v = nullptr;
  // The cast holds because AjouterGenre, which fills the map, stores this type. Null means that
  // the kind was not configured.
  return FInfosGenres->PremiereValeurDeCle(AGenre, v) ? static_cast<TInfosGenreFichierExterne*>(v)
                                                      : nullptr;
}

void TConfigurationFichierExterne::Initialiser(const UString& ARepertoireBase) {
  // Emptied first, so a second call starts afresh and keeps no kind from the previous base.
  FInfosGenres->Vider();
  FRepertoireTransaction = CalculerRepertoireTransaction(ARepertoireBase);
}

UString TConfigurationFichierExterne::CalculerRepertoireTransaction(
    const UString& ARepertoireBase) {
  return TPath::Make(ARepertoireBase, KRepertoireTransactionFichierExterne, true);
}

void TConfigurationFichierExterne::AjouterGenre(uint32_t AGenre, const UString& ARacine,
                                                const UString& ASousRepertoire) {
  auto* LInfos = CreerNonCompte<TInfosGenreFichierExterne>(AGenre, ARacine, ASousRepertoire);
  // The options are adjusted before the record is stored, so InfosGenre never returns it half
  // prepared.
  AjusterOptionsGenre(LInfos);
  FInfosGenres->SetValeur(AGenre, LInfos);
}

// --- TConfigurationFichierExterneSCO

const std::vector<uint32_t>& TConfigurationFichierExterneSCO::GenresConfigures() {
  // Built at the first call and then shared, in table order. GFEX_JournalOperations is left out:
  // Initialiser adds no record for it, although RepertoireComplet can still work out its folder.
  static const std::vector<uint32_t> LGenres = [] {
    std::vector<uint32_t> r;
    for (const auto& d : KDefinitionsGenresFichierExterne)
      if (d.Genre != GFEX_JournalOperations) r.push_back(d.Genre);
    return r;
  }();
  return LGenres;
}

UString TConfigurationFichierExterneSCO::RepertoireDonneesApplication() {
  UString r;
  if (IPtr<IInformationApplication> i = GetInformationApplication()) r = i->GetRepertoireDonnees();
  // Without application information, or when it names no folder, the general data root is used.
  if (r.empty()) r = RepertoireRacineDonnees();
  return SansSeparateurFinalFichierExterne(std::move(r));
}

UString TConfigurationFichierExterneSCO::RepertoireRacinePrincipal(uint32_t AGenre) {
  const TypeDefinitionGenreFichierExterne* d = DefinitionGenreFichierExterne(AGenre);
  // An unknown kind gives an empty root, which RepertoireComplet tests so as not to build a path
  // from nothing.
  if (!d) return {};
  switch (d->Racine) {
    case RGFE_Code: {
      // An empty answer leaves the switch for the data folder below: GFEX_Photo without a folder
      // for "PHOTO" gets the data folder as its root.
      const UString r = RepertoireDuGestionnaire(d->Code);
      if (!r.empty()) return SansSeparateurFinalFichierExterne(r);
      break;
    }
    case RGFE_Instance:
      if (IPtr<IContexteExecution> c = GetContexteExecution()) {
        const UString r = c->GetRepertoire();
        if (!r.empty()) return SansSeparateurFinalFichierExterne(r);
      }
      break;
    case RGFE_Programme:
      // Under the data folder, not the executable's: this is where SemerGenreDepuisProgramme puts
      // its copy.
      return TPath::Make(RepertoireDonneesApplication(),
                         KRepertoireRessourcesProgrammeFichierExterne);
    case RGFE_Donnees:
      break;
  }
  return RepertoireDonneesApplication();
}

UString TConfigurationFichierExterneSCO::SousRepertoire(uint32_t AGenre,
                                                        uint32_t AIdentificateurBase) {
  const TypeDefinitionGenreFichierExterne* d = DefinitionGenreFichierExterne(AGenre);
  if (!d) return {};
  UString r = NomSousRepertoireGenre(*d);
  // An identifier of 0 stands for none and adds no level: GFEX_Photo gives "PHOTO/12" for base 12
  // and "PHOTO" for 0.
  if (d->AvecIdentificateur && AIdentificateurBase != 0)
    r = TPath::Make(r, DepuisUtf8(std::to_string(AIdentificateurBase)));
  // Added after the identifier: base 12 gives "Journaux/12/JournalOperations".
  if (AGenre == GFEX_JournalOperations) r = TPath::Make(r, u"JournalOperations");
  return r;
}

UString TConfigurationFichierExterneSCO::RepertoireComplet(uint32_t AGenre,
                                                           uint32_t AIdentificateurBase) {
  const UString LRacine = RepertoireRacinePrincipal(AGenre);
  if (LRacine.empty()) return {};
  return TPath::Make(LRacine, SousRepertoire(AGenre, AIdentificateurBase), true);
}

uint32_t TConfigurationFichierExterneSCO::IdentificateurBase() const {
  TBaseXiSco* b = BaseXi();
  // 0 when the base or its property parameters are absent; SousRepertoire then omits the level.
  return b && b->ParametresPropriete() ? b->ParametresPropriete()->GetIdentificateurBase() : 0;
}

UString TConfigurationFichierExterneSCO::CalculerRepertoireTransaction(const UString&) {
  // The folder of the base is ignored: the transaction folder is under the application's data
  // folder, so bases that share that folder share it too.
  return TPath::Make(RepertoireDonneesApplication(), KRepertoireTransactionFichierExterne, true);
}

void TConfigurationFichierExterneSCO::Initialiser(const UString& ARepertoireBase) {
  // Has to come first because it empties the map; run after the loop it would discard the kinds
  // just added.
  TConfigurationFichierExterne::Initialiser(ARepertoireBase);
  const uint32_t LIdentificateur = IdentificateurBase();
  for (uint32_t g : GenresConfigures()) {
    // Not tested for null: GenresConfigures takes its kinds from the same table.
    const TypeDefinitionGenreFichierExterne* d = DefinitionGenreFichierExterne(g);
    // The program's files are copied before the kind is added, so that its folder is filled by the
    // time the kind can be looked up.
    if (d->Racine == RGFE_Programme) SemerGenreDepuisProgramme(*d);
    AjouterGenre(g, RepertoireRacineGenre(g), SousRepertoire(g, LIdentificateur));
  }
}

// --- TInstanciateurConfigurationFichierExterneSCO

TInstanciateurConfigurationFichierExterneSCO::TInstanciateurConfigurationFichierExterneSCO(
    TBaseXiSco* ABase)
    : TInstanciateurConfigurationFichierExterne(ABase), FBaseXiSco(ABase) {}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneSCO::Instancier() {
  // A new configuration at each call, with no kinds until its Initialiser is called.
  return Nouveau<TConfigurationFichierExterneSCO>(FBaseXiSco);
}

}  // namespace tessaron
