// The base-file administration: the operations that change which base is in
// service (emptying the current-base folder, replacing, creating, handling a
// base that cannot be loaded, storing an upload) and the services they use.
// The catalogue operations are in CatalogueFichiersBase.cpp.
#include "school/files/AuxSWGestionFichierBase.h"

#include "database/CheminsAnnexesBase.h"
#include "database/FichiersBase.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "school/files/ActionsFichierBase.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

namespace {

// The first three name journal categories; the next two are folder codes given directly to
// FChemins.Repertoire. KAGFCatAnciennesBases is a category name instead, and goes through
// RepertoireCategorie to find its code.
constexpr UStringView KAGFRlBC = u"RlBC";
constexpr UStringView KAGFHIST = u"HIST";
constexpr UStringView KAGFTRACE = u"TRACE";
constexpr UStringView KAGFBaseCourante = u"BASECOURANTE";
constexpr UStringView KAGFTelechargement = u"TELECHARGEMENT";
constexpr UStringView KAGFCatAnciennesBases = u"CATANCIENNESBASESDETRAVAIL";
// The format stops at the minute, so two operations in the same minute get the same folder name.
// Callers therefore look for a free name or accept a shared folder.
constexpr UStringView KAGFFormatDossierDate = u"dd_mm_yyyy hh_nn";

TS_RESOURCESTRING(RS_AGFGenreInconnu,
                  u"Suppression impossible : Le nom de fichier n'est pas celui d'une base malvero");
TS_RESOURCESTRING(RS_AGFLibelleBase, u"de l'ancienne base");
TS_RESOURCESTRING(RS_AGFLibelleSauvegarde, u"de la sauvegarde");
TS_RESOURCESTRING(RS_AGFLibelleArchive, u"de l'archive");
TS_RESOURCESTRING(RS_AGFLibelleHebergement, u"de la base téléchargée");
TS_RESOURCESTRING(RS_AGFViderRepertoire, u"Vider le contenu du répertoire base courante");
TS_RESOURCESTRING(RS_AGFBaseChargee,
                  u"Une base courante est chargée : execution de GererCasBaseCouranteChargee");
// The numbers tell the failed steps apart: 132 is a close that returned false, 131 the move of the
// old base, 133 the placing of the replacement, and 139 an active server or a current-base folder
// that could not be freed.
TS_RESOURCESTRING(RS_AGFEchec132, u"Échec (n°132) lors de la réouverture d'une base ");
TS_RESOURCESTRING(RS_AGFSuccesFermeture, u"Succes lors de la fermeture de la base");
TS_RESOURCESTRING(RS_AGFCopierFichiersBase, u"CopierFichiersBase de [%0:s] vers [%1:s]");
TS_RESOURCESTRING(RS_AGFSuccesCopier, u"Succes du CopierFichiersBase");
TS_RESOURCESTRING(RS_AGFEchec131, u"Échec (n°131) lors de la réouverture d'une base");
TS_RESOURCESTRING(RS_AGFEchecGererCas, u"Echec de GererCasBaseCouranteChargee (%0:s)");
TS_RESOURCESTRING(RS_AGFCategorieInconnue, u"Aucun répertoire déclaré dans la catégorie %s");
TS_RESOURCESTRING(RS_AGFEntreeMiseEnPlace, u"Entrée sur GererMiseEnPlaceBaseDeRemplacement");
TS_RESOURCESTRING(RS_AGFBaseExistante, u"Remplacement par une base existante");
TS_RESOURCESTRING(RS_AGFEchec133, u"Échec (n°133) lors de la réouverture d'une base");
TS_RESOURCESTRING(RS_AGFCopierSansSuppression,
                  u"CopierFichiersBase sans suppression de [%0:s] vers [%1:s]");
TS_RESOURCESTRING(RS_AGFReouverture, u"Réouverture de la base %0:s");
TS_RESOURCESTRING(RS_AGFRenommerFichier, u"Impossible de renommer le fichier [%0:s] en [%1:s]");
TS_RESOURCESTRING(RS_AGFDebutRemplacer, u"---> Début de la commande RemplacerBaseCourante");
TS_RESOURCESTRING(RS_AGFEchec139, u"Échec (n°139) lors de la réouverture d'une base");
TS_RESOURCESTRING(RS_AGFInexistant,
                  u"Le fichier [%0:s] est inexistant. Impossible de charger la base.");
TS_RESOURCESTRING(RS_AGFChargementNouvelle, u"Chargement de la nouvelle base courante [%0:s]");
TS_RESOURCESTRING(RS_AGFDemandeOuverture, u"Demande d'ouverture %0:s %1:s");
TS_RESOURCESTRING(RS_AGFFinRemplacer, u"Fin de la commande RemplacerBaseCourante <---");
TS_RESOURCESTRING(RS_AGFEchecRemplacer, u"Echec de la commande Remplacer la base courante (%0:s)");
TS_RESOURCESTRING(RS_AGFDebutRollback, u"--> Début du rollback (commande RemplacerBaseCourante)");
TS_RESOURCESTRING(
    RS_AGFEchecRollback,
    u"Échec lors du traitement de la commande\r\nIl est préférable d'actualiser la console par la "
    u"touche (F5)");
TS_RESOURCESTRING(RS_AGFFinRollback, u"Fin du rollback (commande RemplacerBaseCourante) <--");
TS_RESOURCESTRING(RS_AGFEchecCommande, u"Échec lors du traitement de la commande (%0:s)");
TS_RESOURCESTRING(RS_AGFFichierExistant, u"Le fichier %s existe déjà");
TS_RESOURCESTRING(RS_AGFCreationBase, u"Création de la base %0:s");
TS_RESOURCESTRING(RS_AGFEchecCreation, u"Échec lors de la création de la base %0:s (%1:s)");
TS_RESOURCESTRING(RS_AGFBaseNonChargee, u"La base de données n'a pas pu être chargée (%s)");
TS_RESOURCESTRING(RS_AGFAnomalie, u"Anomalie");
TS_RESOURCESTRING(RS_AGFEtatIncoherent, u"Etat incohérent base courante");
TS_RESOURCESTRING(
    RS_AGFProblemeHebergement,
    u"La console d'hébergement rencontre un problème, veuillez contacter notre service "
    u"d'assistance.");
TS_RESOURCESTRING(RS_AGFCopieIncomplete,
                  u"%d fichier(s) du répertoire %s n'ont pas pu être copiés dans %s");
TS_RESOURCESTRING(RS_AGFVidageImpossible, u"Le contenu du répertoire %s n'a pas pu être supprimé");
TS_RESOURCESTRING(RS_AGFRepertoireImpossible, u"Le répertoire %s n'a pas pu être créé");
TS_RESOURCESTRING(RS_AGFPasDeRepertoireDonnees, u"Répertoire des données de l'application inconnu");
TS_RESOURCESTRING(RS_AGFTelechargement,
                  u"Téléchargement de la base %s sur la console d'hébergement");
TS_RESOURCESTRING(RS_AGFEchecTelechargement,
                  u"Échec lors du téléchargement de la base %s sur la console d'hébergement (%s)");
TS_RESOURCESTRING(
    RS_AGFDepotGenre,
    u"Le fichier %s n'est pas d'un genre accepté (%s reçu) : une base (.sco, .qrv), une "
    u"sauvegarde (.sauv), une archive (.zip, .arch) ou une base hébergée (.hsco, .hqrv) est "
    u"attendue ; une base .kiv se dépose renommée en .sco");
TS_RESOURCESTRING(RS_AGFSansExtension, u"sans extension");
TS_RESOURCESTRING(RS_AGFDepotContenu, u"Le fichier %s n'est pas %s : %s");
TS_RESOURCESTRING(RS_AGFAttenduBase, u"une base");
TS_RESOURCESTRING(RS_AGFAttenduSauvegarde, u"une sauvegarde");
TS_RESOURCESTRING(RS_AGFAttenduArchive, u"une archive (zip)");
TS_RESOURCESTRING(RS_AGFAttenduHebergement, u"une base hébergée (zip)");
TS_RESOURCESTRING(RS_AGFRecuVide, u"il est vide");
TS_RESOURCESTRING(RS_AGFRecuPasZip, u"son contenu n'est pas au format zip (%s octets reçus)");
TS_RESOURCESTRING(RS_AGFRecuZip, u"il contient une archive zip (extension .zip attendue)");
TS_RESOURCESTRING(RS_AGFRecuIllisible,
                  u"son contenu ne se lit pas comme une base (%s octets reçus)");
TS_RESOURCESTRING(RS_AGFRecuArchiveSansBase, u"l'archive ne contient pas de base lisible");
TS_RESOURCESTRING(RS_AGFEchecOuverture, u"Echec ouverture base");
TS_RESOURCESTRING(RS_AGFOuverture, u"Ouverture de la base %0:s");
TS_RESOURCESTRING(RS_AGFEchecOuvertureTrace, u"Échec lors de l'ouverture de la base %0:s");
TS_RESOURCESTRING(RS_AGFRetourBasePrecedente, u"La base %0:s est remise en service");
TS_RESOURCESTRING(RS_AGFEchecRetourBasePrecedente,
                  u"La base %0:s n'a pas pu être remise en service : %1:s");
TS_RESOURCESTRING(RS_AGFRemplacementRefuse,
                  u"Le remplacement de la base courante par %0:s est refusé : %1:s");
TS_RESOURCESTRING(RS_AGFMiseDeCoteImpossible, u"Le répertoire %s n'a pas pu être mis de côté");
TS_RESOURCESTRING(RS_AGFRetablissementImpossible,
                  u"Le répertoire %s n'a pas pu être rétabli : son contenu précédent est conservé "
                  u"dans %s");
TS_RESOURCESTRING(RS_AGFContenuConserve,
                  u"Le contenu précédent du répertoire de la base courante est conservé dans %s");
TS_RESOURCESTRING(
    RS_AGFRetablissement,
    u"Échec de la commande (%s) : la base précédente et son répertoire sont rétablis");
TS_RESOURCESTRING(RS_AGFEchecRetablissement,
                  u"Échec de la commande (%s) : le rétablissement de la base précédente a échoué "
                  u"(%s)");

// The first free name "<name>_<n><ext>" (n from 2) in the folder of AChemin
// when AChemin or (for a base, ABase) its companion folder exists; AChemin
// itself otherwise.
UString NomLibreAGF(const UString& AChemin, bool ABase = true) {
  // The companion folder counts as well: a base given a free file name beside a leftover companion
  // folder would have its own files mixed with those of another base.
  auto LPris = [ABase](const UString& c) {
    return TPath::Exists(c) || (ABase && TPath::Exists(DossierAnnexe(c)));
  };
  if (!LPris(AChemin)) return AChemin;
  // The number goes before the extension, which keeps the file's kind: with "a.sco" and "a_2.sco"
  // taken, the result is "a_3.sco".
  const UString LExtension = TPath::ExtractFileExt(AChemin);
  const UString LRacine = AChemin.substr(0, AChemin.size() - LExtension.size());
  for (int32_t n = 2;; ++n) {
    const UString LCandidat = LRacine + u"_" + DepuisUtf8(std::to_string(n)) + LExtension;
    if (!LPris(LCandidat)) return LCandidat;
  }
}

UString JoindreAGF(const UString& ARepertoire, const UString& ANom) {
  return TPath::Make(ARepertoire, ANom);
}

// Callers append a suffix to the result, so a final separator would put the new name inside the
// folder and not beside it: "/d/base/" gives "/d/base", then "/d/base.precedent". A path of a
// single character is left alone, so the root "/" survives.
UString SansSeparateurFinalAGF(UString AChemin) {
  while (AChemin.size() > 1 && (AChemin.back() == u'/' || AChemin.back() == u'\\'))
    AChemin.pop_back();
  return AChemin;
}

// A folder (or file) renamed without replacing anything there.
bool RenommerAGF(const UString& ASource, const UString& ACible) {
  return SystemeFichiers().RenommerSansRemplacer(TPath::VersNatif(ASource),
                                                 TPath::VersNatif(ACible)) == 0;
}

// Removes the folders below ARepertoire, and ARepertoire, that hold no file
// (the moves of base files leave their companion folders behind); true when
// ARepertoire went.
bool SupprimerDossiersVidesAGF(const UString& ARepertoire) {
  // Subfolders are tried first, because the non-recursive delete takes only an empty folder. One
  // file at any depth keeps its folder and each folder above it up to ARepertoire, while empty
  // branches beside it still go.
  for (const UString& LNom : TDirectory::GetDirectories(ARepertoire))
    SupprimerDossiersVidesAGF(TPath::Make(ARepertoire, LNom));
  return TDirectory::Delete(ARepertoire, false);
}

// AChemin inside ARepertoire: the same path inside ADeCote; other paths unchanged.
UString DansRepertoireDeCoteAGF(const UString& AChemin, const UString& ARepertoire,
                                const UString& ADeCote) {
  // The separator is put back so that the prefix test stops at a folder boundary: "/d/base2/x.sco"
  // is not taken for a path inside "/d/base". With ADeCote "/d/base.precedent", "/d/base/s/x.sauv"
  // becomes "/d/base.precedent/s/x.sauv".
  const UString LRepertoire = SansSeparateurFinalAGF(ARepertoire) + u"/";
  if (ADeCote.empty() || AChemin.rfind(LRepertoire, 0) != 0) return AChemin;
  return ADeCote + u"/" + AChemin.substr(LRepertoire.size());
}

}  // namespace

// --- Kinds.

int32_t GenreFichierConnu(const UString& AExtension) {
  // The extension is expected with its dot and in any ASCII case. An unlisted one, ".kiv"
  // included, gives 0, and callers choose whether that is an error.
  const UString e = MinusculesAscii(AExtension);
  if (e == u".qrv" || e == u".sco") return KGenreBase;
  if (e == u".sauv") return KGenreSauvegarde;
  if (e == u".zip" || e == u".arch") return KGenreArchive;
  if (e == u".hqrv" || e == u".hsco") return KGenreHebergement;
  return 0;
}

// The strict form of GenreFichierConnu, for callers that cannot go on without a kind.
int32_t GenreFichierExtension(const UString& AExtension) {
  const int32_t r = GenreFichierConnu(AExtension);
  if (r == 0) throw Exception(Charger(RS_AGFGenreInconnu));
  return r;
}

// Gives an empty text for an unlisted extension and does not throw, since the label only completes
// a journal entry.
UString LibelleGenreFichier(const UString& AChemin) {
  switch (GenreFichierConnu(TPath::ExtractFileExt(AChemin))) {
    case KGenreBase:
      return Charger(RS_AGFLibelleBase);
    case KGenreSauvegarde:
      return Charger(RS_AGFLibelleSauvegarde);
    case KGenreArchive:
      return Charger(RS_AGFLibelleArchive);
    case KGenreHebergement:
      return Charger(RS_AGFLibelleHebergement);
    default:
      return {};
  }
}

// Drops the last two characters before a backup's extension and puts the extension in lower case:
// "Base07.SAUV" gives "Base.sauv". Names of other kinds come back unchanged.
UString NomSansNumeroSauvegarde(const UString& ANom) {
  const UString LExtension = TPath::ExtractFileExt(ANom);
  if (GenreFichierConnu(LExtension) != KGenreSauvegarde) return ANom;
  // The length is measured on the file name alone although ANom may be a path, so the cut cannot
  // reach into the folder part. For "s/07.sauv" it is 2, nothing would remain of the name, and the
  // path is returned as it is.
  const size_t LLongueurNom = TPath::ExtractFileName(ANom).size() - LExtension.size();
  if (LLongueurNom <= 2) return ANom;
  return ANom.substr(0, ANom.size() - LExtension.size() - 2) + MinusculesAscii(LExtension);
}

// --- The object.

TAuxSWGestionFichierBase::TAuxSWGestionFichierBase(IPtr<IGestionnaireRepertoire> AGestionnaire,
                                                   IPtr<IActiviteServeurDonnees> AServeur,
                                                   IPtr<IAdminJournalEvenement> AJournal,
                                                   THorloge AHorloge)
    : TObjetInterfacable(true),
      FChemins(std::move(AGestionnaire)),
      FServeur(std::move(AServeur)),
      FJournal(std::move(AJournal)),
      FHorloge(AHorloge ? std::move(AHorloge) : THorloge(&HeureCouranteModele)) {}

TAuxSWGestionFichierBase::~TAuxSWGestionFichierBase() = default;

// The journal is optional: without one the entry is dropped and the operation goes on, so callers
// do not test for it.
void TAuxSWGestionFichierBase::Journaliser(const UString& ACategorie, int32_t AStatut,
                                           const UString& ATexte) {
  if (FJournal) FJournal->AjouterEvenement(ACategorie, AStatut, ATexte);
}

UString TAuxSWGestionFichierBase::MarquerChemin(const UString& AChemin) {
  return FJournal ? FJournal->MarquerTexte(AChemin) : AChemin;
}

UString TAuxSWGestionFichierBase::RepertoireBaseCourante() const {
  return FChemins.Repertoire(UString(KAGFBaseCourante));
}

// Only builds the path; creating the folder, or finding a variant that is free, is left to the
// caller.
UString TAuxSWGestionFichierBase::RepertoireDate(const UString& ARepertoire) const {
  return JoindreAGF(ARepertoire, FormaterDate(KAGFFormatDossierDate, Maintenant()));
}

// --- The base in service.

bool TAuxSWGestionFichierBase::BaseCouranteExiste() {
  // Rank 0 stands for the current base, here as in the loaded test, the file name and the copy.
  return BaseDeRangExiste(0);
}

bool TAuxSWGestionFichierBase::BaseCouranteChargee() {
  return BaseDeRangChargee(0);
}

UString TAuxSWGestionFichierBase::FichierBaseCourante() {
  return NomCompletFichierBaseDeRang(0);
}

// Serialises the loaded base into memory and returns the bytes; an empty result means that there
// is no base at rank 0.
std::vector<uint8_t> TAuxSWGestionFichierBase::CopieBaseCourante() {
  TNetBase* LBase = NetBaseDeRang(0);
  if (!LBase) return {};
  TMemoryStream LFlux;
  IPtr<IErreur> LErreur;
  LBase->EcrireDansFlux(&LFlux, nullptr, LErreur);
  // The write reports its failure through LErreur. Without this test a partial stream would be
  // returned as if it were a full copy.
  if (LErreur) LErreur->CreerException()->Relancer();
  return LFlux.Octets();
}

// --- File steps.

void TAuxSWGestionFichierBase::CreerRepertoire(const UString& AChemin) {
  if (!TDirectory::CreateDirectory(AChemin))
    throw EOSError(Format(RS_AGFRepertoireImpossible, {AChemin}));
}

// Moves or copies a base together with its companion files. Both ways report through the same
// LErreur, turned into an exception at the end, so callers handle failures by exception alone.
void TAuxSWGestionFichierBase::DeplacerFichiersBase(const UString& ASource,
                                                    const UString& ADestination, bool ACopier) {
  IPtr<IErreur> LErreur;
  if (!ACopier) {
    TNetBaseFichiers::DeplacerFichiersBase(ASource, ADestination, LErreur, true, true);
  } else {
    // The base file to its own name, then the users' files to the
    // destination's companion folder.
    PListeFichiers LListe = TNetBaseFichiers::ListerFichiersBase(ASource, nullptr, true);
    // Entry 0 is the base file, which is copied separately to the exact name of ADestination; the
    // list then holds only the users' files.
    LListe->Supprimer(0);
    if (!TNetBaseFichiers::CopierFichier(ASource, ADestination))
      throw EOSError(Format(RS_AGFRenommerFichier, {ASource, ADestination}));
    TNetBaseFichiers::CopierFichiersBase(ASource, ADestination, LErreur, true, LListe.get(),
                                         nullptr);
  }
  if (LErreur) LErreur->CreerException()->Relancer();
}

void TAuxSWGestionFichierBase::ModifierDateCreation(const UString& AFichier, TDateTime ADate) {
  TFile::ModifierDateDeCreationDuFichier(AFichier, ADate);
}

void TAuxSWGestionFichierBase::ViderRepertoire(const UString& ARepertoire) {
  if (!TDirectory::DeleteContent(ARepertoire, u"*.*"))
    throw EOSError(Format(RS_AGFVidageImpossible, {ARepertoire}));
}

UString TAuxSWGestionFichierBase::RepertoireGestionErreurs() {
  IPtr<IInformationApplication> LInfos = GetInformationApplication();
  // A missing information object and an empty data folder end in the same exception, so the error
  // folder is never built from an empty root.
  const UString LDonnees = LInfos ? LInfos->GetRepertoireDonnees() : UString();
  if (LDonnees.empty()) throw Exception(Charger(RS_AGFPasDeRepertoireDonnees));
  return JoindreAGF(LDonnees, u"GestionErreurs");
}

// --- Emptying the current-base folder.

UString TAuxSWGestionFichierBase::RepertoireCategorie(const UString& ACategorie) const {
  // Goes from category name to code, then from code to folder. LCode stays empty when there is no
  // manager, and an empty code is refused here before it can be turned into a folder that files
  // would be moved to.
  UString LCode;
  if (FChemins.Gestionnaire()) FChemins.Gestionnaire()->GetCodeCategorie(ACategorie, LCode);
  if (TCheminsFichiersBase::Code(LCode).empty())
    throw Exception(Format(RS_AGFCategorieInconnue, {ACategorie}));
  return FChemins.Repertoire(TCheminsFichiersBase::Code(LCode));
}

// For callers whose source is not in the current-base folder and who need not know where its
// content went; the action on the stack keeps that path for the undo.
bool TAuxSWGestionFichierBase::ViderRepertoireBaseCourante(TPileActions& AActions) {
  UString LDeCote;
  return LibererRepertoireBaseCourante(AActions, LDeCote);
}

// Closes the loaded base and moves it to the old working bases, then sets the rest of the folder
// aside and leaves an empty one in its place. On false, AActions may already hold completed steps,
// so the caller must undo it. ADeCote is filled only on success.
bool TAuxSWGestionFichierBase::LibererRepertoireBaseCourante(TPileActions& AActions,
                                                             UString& ADeCote) {
  ADeCote.clear();
  if (FServeur && FServeur->EstActif()) return false;
  UString LDossierBase;
  // A base file that exists but is not loaded needs no close and no move of its own: it goes aside
  // with the rest of the folder, and LDossierBase stays empty.
  if (BaseCouranteExiste() && BaseCouranteChargee()) {
    try {
      LDossierBase = GererCasBaseCouranteChargee(FichierBaseCourante(),
                                                 UString(KAGFCatAnciennesBases), AActions);
    } catch (const std::exception&) {
      // Nothing is deleted: the files that were not moved stay where they
      // are, and the caller undoes what was done.
      return false;
    }
  }
  Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFViderRepertoire));
  try {
    // The whole folder aside in one rename: its backups and companions come
    // back whole with the undo.
    const UString LRepertoire = RepertoireBaseCourante();
    ADeCote = MettreRepertoireDeCote(LRepertoire);
    // Pushed only after the rename succeeded, so the undo never looks for a folder that was not
    // set aside. LDossierBase goes with it to tell where the previous base now is.
    AActions.Empiler(
        std::make_unique<TActionMettreRepertoireDeCote>(*this, LRepertoire, ADeCote, LDossierBase));
  } catch (const std::exception& e) {
    // Cleared so that the caller does not redirect a source path to a folder it cannot rely on.
    ADeCote.clear();
    Journaliser(UString(KAGFTRACE), 2, MessageDe(e));
    return false;
  }
  return true;
}

// Renames the folder to a free name beside it, creates an empty one under the old name and returns
// the new path. It either completes or throws.
UString TAuxSWGestionFichierBase::MettreRepertoireDeCote(const UString& ARepertoire) {
  const UString LRepertoire = SansSeparateurFinalAGF(ARepertoire);
  // The names tried are "<folder>.precedent", then "<folder>.precedent_2", "_3" and so on, so
  // content kept from an earlier operation is not touched.
  UString LDeCote = LRepertoire + u".precedent";
  for (int32_t n = 2; TPath::Exists(LDeCote); ++n)
    LDeCote = LRepertoire + u".precedent_" + DepuisUtf8(std::to_string(n));
  struct stat LEtat {};
  // Read before the rename, while the path still names the old folder; its mode is given to the
  // new one further on.
  const bool LEtatLu = SystemeFichiers().EtatChemin(TPath::VersNatif(LRepertoire), &LEtat) == 0;
  if (!RenommerAGF(LRepertoire, LDeCote))
    throw EOSError(Format(RS_AGFMiseDeCoteImpossible, {LRepertoire}));
  if (!TDirectory::CreateDirectory(LRepertoire)) {
    // Without a folder under the expected name the current base would have nowhere to go, so the
    // old one is put back before the failure is reported.
    RenommerAGF(LDeCote, LRepertoire);
    throw EOSError(Format(RS_AGFRepertoireImpossible, {LRepertoire}));
  }
  // The mask keeps the permission bits with setuid, setgid and sticky, and drops the file type
  // held in st_mode: 040750 becomes 0750. If the state could not be read, the new folder keeps the
  // mode it was created with.
  if (LEtatLu) SystemeFichiers().ChangerMode(TPath::VersNatif(LRepertoire), LEtat.st_mode & 07777);
  return LDeCote;
}

// The reverse of MettreRepertoireDeCote. Whatever was put in the folder since is deleted with it,
// so anything worth keeping must have been moved out first.
void TAuxSWGestionFichierBase::RetablirRepertoire(const UString& ARepertoire,
                                                  const UString& ADeCote) {
  const UString LRepertoire = SansSeparateurFinalAGF(ARepertoire);
  // The delete comes first because the rename refuses an existing target. If the delete fails the
  // rename is not tried, and the previous content stays under ADeCote, the path the message gives.
  if ((TPath::Exists(LRepertoire) && !TDirectory::Delete(LRepertoire, true)) ||
      !RenommerAGF(ADeCote, LRepertoire))
    throw EOSError(Format(RS_AGFRetablissementImpossible, {LRepertoire, ADeCote}));
}

// Files the set-aside content once the operation has succeeded. Failures are journaled and not
// thrown, because the new base is already in place and a problem of filing must not undo it.
void TAuxSWGestionFichierBase::ClasserRepertoireDeCote(const UString& ADeCote,
                                                       const UString& ADossierBase) {
  try {
    // Nothing but empty folders: nothing to keep.
    if (SupprimerDossiersVidesAGF(ADeCote)) return;
    // When a base was moved out, the files join it in its dated folder; otherwise the whole folder
    // becomes a dated folder of its own.
    if (!ADossierBase.empty() && TDirectory::Exists(ADossierBase)) {
      // Beside the base moved out of it, never over a file there.
      for (const UString& LNom : TDirectory::GetFiles(ADeCote, u"*", false))
        RenommerAGF(JoindreAGF(ADeCote, LNom), NomLibreAGF(JoindreAGF(ADossierBase, LNom), false));
      // The non-recursive delete leaves the folder there if anything was not moved, and the check
      // at the end of the method then reports where it is.
      TDirectory::Delete(ADeCote, false);
    } else {
      const UString LDossierDate =
          RepertoireDate(RepertoireCategorie(UString(KAGFCatAnciennesBases)));
      // The rename needs a target that does not exist, so a dated folder already there leads to "
      // (2)", then " (3)". For the same reason only the parent of LCible is created.
      UString LCible = LDossierDate;
      for (int32_t n = 2; TPath::Exists(LCible); ++n)
        LCible = LDossierDate + u" (" + DepuisUtf8(std::to_string(n)) + u")";
      if (!TDirectory::CreateDirectory(TPath::ExtractFilePath(LCible)) ||
          !RenommerAGF(ADeCote, LCible))
        throw EOSError(Format(RS_AGFRepertoireImpossible, {LCible}));
    }
  } catch (const std::exception& e) {
    Journaliser(UString(KAGFTRACE), 2, MessageDe(e));
  }
  // Outside the try, so it covers a failure as well as a partial move: either way the journal says
  // where the content can be found.
  if (TPath::Exists(ADeCote))
    Journaliser(UString(KAGFHIST), 1, Format(RS_AGFContenuConserve, {MarquerChemin(ADeCote)}));
}

// Runs the undo and journals its outcome beside AMessage, the failure that led to it. An undo that
// fails gives false and not an exception, so the caller can still throw an error of its own.
bool TAuxSWGestionFichierBase::DefaireApresEchec(TPileActions& AActions, const UString& AMessage) {
  try {
    AActions.Defaire();
  } catch (const std::exception& e) {
    Journaliser(UString(KAGFTRACE), 2, MessageDe(e));
    Journaliser(UString(KAGFHIST), 2, Format(RS_AGFEchecRetablissement, {AMessage, MessageDe(e)}));
    return false;
  }
  Journaliser(UString(KAGFHIST), 1, Format(RS_AGFRetablissement, {AMessage}));
  return true;
}

// A failure here is only journaled: the operation is complete, and an exception would make the
// caller report it as failed.
void TAuxSWGestionFichierBase::ValiderApresSucces(TPileActions& AActions) {
  try {
    AActions.Valider();
  } catch (const std::exception& e) {
    Journaliser(UString(KAGFTRACE), 2, MessageDe(e));
  }
}

UString TAuxSWGestionFichierBase::GererCasBaseCouranteChargee(const UString& AFichier,
                                                              const UString& ACategorie,
                                                              TPileActions& AActions) {
  // Returns the dated folder the base was moved to, or an empty path when there is no file to
  // handle. Each completed step is pushed on AActions straight away, so that a later failure can
  // be undone from exactly that point.
  if (AFichier.empty()) return {};
  Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFBaseChargee));
  bool LFermee = false;
  try {
    LFermee = FermerBaseCourante();
  } catch (...) {
    // A close that fails half-way may leave no base loaded: it is loaded again by the undo.
    if (!BaseCouranteChargee())
      AActions.Empiler(std::make_unique<TActionFermerBaseCourante>(*this, AFichier));
    throw;
  }
  // A close that returns false is treated apart from one that throws: nothing is pushed, and the
  // exception stops the method before any file is moved.
  if (!LFermee) {
    Journaliser(UString(KAGFRlBC), 2, Charger(RS_AGFEchec132));
    Journaliser(UString(KAGFHIST), 2, Charger(RS_AGFEchec132));
    throw Exception(Charger(RS_AGFEchec132));
  }
  // Pushed before the folder and file steps, so that a failure in one of them also brings the base
  // back into service.
  AActions.Empiler(std::make_unique<TActionFermerBaseCourante>(*this, AFichier));
  Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFSuccesFermeture));
  try {
    const UString LDossierDate = RepertoireDate(RepertoireCategorie(ACategorie));
    // The creation is pushed only when this call made the folder; one already there may hold other
    // bases and is no concern of the undo.
    if (!TDirectory::Exists(LDossierDate)) {
      CreerRepertoire(LDossierDate);
      AActions.Empiler(std::make_unique<TActionCreerRepertoire>(*this, LDossierDate));
    }
    // Bases moved aside in the same minute share the folder: never over a file there.
    const UString LDestination =
        NomLibreAGF(JoindreAGF(LDossierDate, TPath::ExtractFileName(AFichier)));
    try {
      Journaliser(UString(KAGFRlBC), 1, Format(RS_AGFCopierFichiersBase, {AFichier, LDestination}));
      try {
        DeplacerFichiersBase(AFichier, LDestination, false);
      } catch (...) {
        // Whatever arrived is moved back by the undo.
        if (TPath::Exists(LDestination) || TPath::Exists(DossierAnnexe(LDestination)))
          AActions.Empiler(std::make_unique<TActionDeplacerBase>(*this, AFichier, LDestination));
        throw;
      }
      AActions.Empiler(std::make_unique<TActionDeplacerBase>(*this, AFichier, LDestination));
      // The original date is read before it is replaced, so that the undo can put it back. The new
      // date records when the base was set aside.
      const TDateTime LDateInitiale = TFile::CreationTime(LDestination);
      ModifierDateCreation(LDestination, Maintenant());
      AActions.Empiler(
          std::make_unique<TActionModifierDateCreation>(*this, LDestination, LDateInitiale));
      Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFSuccesCopier));
      return LDossierDate;
    } catch (const std::exception& e) {
      Journaliser(UString(KAGFHIST), 2, Charger(RS_AGFEchec131));
      Journaliser(UString(KAGFRlBC), 2, MessageDe(e));
      // The caller gets only the general text n°131; the cause is in the journal entry just
      // before. The outer handler then journals this exception too and lets it go on.
      throw Exception(Charger(RS_AGFEchec131));
    }
  } catch (const std::exception& e) {
    Journaliser(UString(KAGFRlBC), 2, Format(RS_AGFEchecGererCas, {MessageDe(e)}));
    throw;
  }
}

// --- Replacing the current base.

UString TAuxSWGestionFichierBase::GererMiseEnPlaceBaseDeRemplacement(const UString& ASource,
                                                                     int32_t AGenre) {
  Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFEntreeMiseEnPlace));
  Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFBaseExistante));
  const UString LRepertoire = RepertoireBaseCourante();
  // The first target name, with a backup's number removed: "Base07.sauv" is copied as "Base.sauv",
  // and NommerEnBase then makes it "Base.kiv".
  UString LCible =
      JoindreAGF(LRepertoire, NomSansNumeroSauvegarde(TPath::ExtractFileName(ASource)));
  try {
    // An archive names its own content, so the extraction's result replaces the target computed
    // above; other kinds are copied under that target.
    if (AGenre == KGenreArchive || AGenre == KGenreHebergement)
      LCible = ExtraireArchiveDeRemplacement(ASource, LRepertoire);
    else
      CopierFichiersBaseSansSuppression(ASource, LCible);
  } catch (const std::exception& e) {
    Journaliser(UString(KAGFRlBC), 2, Charger(RS_AGFEchec133));
    Journaliser(UString(KAGFRlBC), 2, MessageDe(e));
    throw;
  }
  try {
    return NommerEnBase(LCible);
  } catch (const std::exception& e) {
    Journaliser(UString(KAGFRlBC), 2, MessageDe(e));
    throw;
  }
}

void TAuxSWGestionFichierBase::CopierFichiersBaseSansSuppression(const UString& ASource,
                                                                 const UString& ADestination) {
  try {
    Journaliser(UString(KAGFRlBC), 1, Format(RS_AGFCopierSansSuppression, {ASource, ADestination}));
    // The last argument asks for a copy: the replacement stays where it was and can be used again.
    DeplacerFichiersBase(ASource, ADestination, true);
    Journaliser(UString(KAGFRlBC), 0, Format(RS_AGFReouverture, {MarquerChemin(ASource)}));
  } catch (const std::exception& e) {
    Journaliser(UString(KAGFRlBC), 2, MessageDe(e));
    throw;
  }
}

UString TAuxSWGestionFichierBase::NommerEnBase(const UString& AChemin) {
  // An extracted ".kiv" is of no listed kind: it is already a base name.
  const int32_t LGenre = GenreFichierConnu(TPath::ExtractFileExt(AChemin));
  // Only a backup or archive extension is changed to ".kiv". A ".sco" or ".qrv" base keeps its
  // name.
  if (LGenre != KGenreSauvegarde && LGenre != KGenreArchive) return AChemin;
  const UString LNouveau = TPath::ChangeFileExt(AChemin, u".kiv");
  // A file already under the new name is replaced; a refusal is an exception, because the returned
  // path is the one that will be opened.
  if (!TNetBaseFichiers::DeplacerFichierEnRemplacant(AChemin, LNouveau))
    throw Exception(Format(RS_AGFRenommerFichier, {AChemin, LNouveau}));
  return LNouveau;
}

// Checks the replacement, frees the current-base folder, places the new files, then opens them.
// Completed steps collect in LActions, and a failure at any point goes to the one handler, which
// undoes them and then reports.
void TAuxSWGestionFichierBase::RemplacerBaseCourante(
    const UString&, const UString& ACheminRelatifBaseDeRemplacement, const UString&) {
  TPileActions LActions;
  Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFDebutRemplacer));
  try {
    // The path, its kind and the replacement itself are checked before anything is touched.
    UString LSource = FChemins.Absolu(ACheminRelatifBaseDeRemplacement);
    const int32_t LGenre = GenreFichier(TPath::ExtractFileExt(LSource));
    // Tested here so that an active server is refused before the replacement is checked;
    // LibererRepertoireBaseCourante makes the same test again.
    if (FServeur && FServeur->EstActif()) {
      Journaliser(UString(KAGFRlBC), 2, Charger(RS_AGFEchec139));
      throw Exception(Charger(RS_AGFEchec139));
    }
    VerifierRemplacement(LSource, LGenre, ACheminRelatifBaseDeRemplacement);
    UString LDeCote;
    // A false result may leave steps on LActions, such as the closed base; the exception takes
    // them to the handler, which undoes them.
    if (!LibererRepertoireBaseCourante(LActions, LDeCote)) {
      Journaliser(UString(KAGFRlBC), 2, Charger(RS_AGFEchec139));
      throw Exception(Charger(RS_AGFEchec139));
    }
    // A replacement kept in the current-base folder (its backups) is read where it went.
    LSource = DansRepertoireDeCoteAGF(LSource, RepertoireBaseCourante(), LDeCote);
    // Pushed before the placement, unlike the other steps, so that a copy or an extraction that
    // stops half-way is covered by the undo too.
    LActions.Empiler(std::make_unique<TActionMiseEnPlaceBaseDeRemplacement>(*this));
    const UString LPlacee = GererMiseEnPlaceBaseDeRemplacement(LSource, LGenre);
    if (!TFile::Exists(LPlacee))
      throw Exception(Format(RS_AGFInexistant, {MarquerChemin(LPlacee)}));
    Journaliser(UString(KAGFRlBC), 1, Format(RS_AGFChargementNouvelle, {LPlacee}));
    Journaliser(UString(KAGFHIST), 0,
                Format(RS_AGFDemandeOuverture,
                       {LibelleGenreFichier(ACheminRelatifBaseDeRemplacement),
                        MarquerChemin(NomSansNumeroSauvegarde(ACheminRelatifBaseDeRemplacement))}));
    // The base that was in service has been closed by now, so ChargerBaseAbsolu has no previous
    // base to reopen if this one fails; loading it again is left to the undo.
    ChargerBaseAbsolu(LPlacee);
    LActions.Empiler(std::make_unique<TActionChargerBase>(*this, LPlacee));
    Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFFinRemplacer));
  } catch (const std::exception& e) {
    const UString LMessage = MessageDe(e);
    Journaliser(UString(KAGFRlBC), 1, Format(RS_AGFEchecRemplacer, {LMessage}));
    Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFDebutRollback));
    // The two outcomes give the user different messages: if the undo failed, the state shown may
    // no longer hold and the text advises refreshing the console; otherwise the text carries the
    // first failure.
    if (!DefaireApresEchec(LActions, LMessage)) {
      Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFEchecRollback));
      Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFFinRollback));
      throw Exception(Charger(RS_AGFEchecRollback));
    }
    Journaliser(UString(KAGFRlBC), 1, Charger(RS_AGFFinRollback));
    throw Exception(Format(RS_AGFEchecCommande, {LMessage}));
  }
  // Outside the try, so that nothing in the validation can start an undo of a base already in
  // service.
  ValiderApresSucces(LActions);
}

// Journals a refusal in both categories with the reason, then lets the original exception go on.
// The caller runs this while its stack is still empty, so a refusal leaves the current base in
// service.
void TAuxSWGestionFichierBase::VerifierRemplacement(const UString& ASource, int32_t AGenre,
                                                    const UString& ACheminRelatif) {
  try {
    if (!TFile::Exists(ASource))
      throw Exception(Format(RS_AGFInexistant, {MarquerChemin(ACheminRelatif)}));
    VerifierBaseDeRemplacement(ASource, AGenre);
  } catch (const std::exception& e) {
    const UString LTexte =
        Format(RS_AGFRemplacementRefuse, {MarquerChemin(ACheminRelatif), MessageDe(e)});
    Journaliser(UString(KAGFRlBC), 2, LTexte);
    Journaliser(UString(KAGFHIST), 2, LTexte);
    throw;
  }
}

// --- A new base.

void TAuxSWGestionFichierBase::NouvelleBase(const UString& ANomFichierChoisi,
                                            bool AForcerEcrasementFichier) {
  // A name that would leave the current-base folder is refused before anything is moved.
  const UString LFichier =
      TCheminsFichiersBase::JoindreNom(RepertoireBaseCourante(), ANomFichierChoisi);
  // Checked before the folder is set aside, which would hide the file.
  if (!AForcerEcrasementFichier && TFile::Exists(LFichier))
    throw REFichierDejaExistant(Format(RS_AGFFichierExistant, {ANomFichierChoisi}));
  // Nothing changes while clients can connect.
  if (FServeur && FServeur->EstActif()) return;
  // A failure undoes what was done: the previous base and its folder come
  // back and the base is loaded.
  TPileActions LActions;
  // The undo's result is not used: it journals its own failure, and the exception goes to the
  // caller in both cases.
  if (!ViderRepertoireBaseCourante(LActions)) {
    const UString LMessage = Charger(RS_AGFEchec139);
    DefaireApresEchec(LActions, LMessage);
    throw Exception(LMessage);
  }
  // On the stack before the creation, so the undo also deals with a new base that was only partly
  // written.
  LActions.Empiler(std::make_unique<TActionMiseEnPlaceBaseDeRemplacement>(*this));
  try {
    CreerBase(LFichier);
    Journaliser(UString(KAGFHIST), 0, Format(RS_AGFCreationBase, {MarquerChemin(LFichier)}));
  } catch (const std::exception& e) {
    Journaliser(UString(KAGFTRACE), 2,
                Format(RS_AGFEchecCreation, {MarquerChemin(LFichier), MessageDe(e)}));
    // The undo catches its own standard exceptions, so the rethrow that follows still carries the
    // creation's error and not one from the undo.
    DefaireApresEchec(LActions, MessageDe(e));
    throw;
  }
  // The previous base and what its folder held go to the old working bases.
  ValiderApresSucces(LActions);
}

// --- A current base that cannot be loaded.

void TAuxSWGestionFichierBase::GererErreurBaseCourante(const UString& AMessage) {
  // Stops the server, closes the base, copies its folder to the error folder and then empties it.
  // There is no undo stack here: what protects the data is the order, with nothing deleted before
  // the copy is complete.
  try {
    Journaliser(UString(KAGFHIST), 2, Format(RS_AGFBaseNonChargee, {AMessage}));
    if (IPtr<IJournauxEvenements> LJournaux = GetJournauxEvenements())
      LJournaux->AjouterEvenement(u"Base", Charger(RS_AGFAnomalie), 1, AMessage,
                                  Charger(RS_AGFEtatIncoherent));
    // The server stops before the base is closed, so that it is not serving a base while that base
    // is being taken away.
    if (FServeur) FServeur->Desactiver(true);
    if (BaseCouranteExiste() && BaseCouranteChargee()) FermerBaseCourante();
    const UString LRepertoire = RepertoireBaseCourante();
    // A folder of its own, even for a second failure in the same minute:
    // a file already there would make the copy skip one of ours.
    UString LCopie = RepertoireDate(RepertoireGestionErreurs());
    for (int32_t n = 2; TPath::Exists(LCopie); ++n)
      LCopie =
          RepertoireDate(RepertoireGestionErreurs()) + u" (" + DepuisUtf8(std::to_string(n)) + u")";
    // The result is the number of files that could not be copied. A single one is enough to stop
    // before the folder is emptied.
    const int32_t LEchecs = TDirectory::CopyDirectory(LRepertoire, LCopie, nullptr, true);
    // The failing base is deleted only once it is kept whole.
    if (LEchecs != 0)
      throw Exception(Format(RS_AGFCopieIncomplete, {LEchecs, LRepertoire, LCopie}));
    ViderRepertoire(LRepertoire);
  } catch (const std::exception& e) {
    Journaliser(UString(KAGFHIST), 2, Charger(RS_AGFProblemeHebergement));
    Journaliser(UString(KAGFTRACE), 2, MessageDe(e));
    // The caller gets a general text meant for the user; the real cause is in the trace entry
    // written just before.
    throw Exception(Charger(RS_AGFProblemeHebergement));
  }
}

// --- An uploaded base.

namespace {

// A refusal of an upload: the text for the user, the library's for the journal.
struct TRefusDepotAGF {
  // The type is not a std::exception, so a refusal passes the handlers for library errors and
  // reaches the one that cleans up the upload.
  UString Utilisateur;
  UString Detail;
};

// Recognises a zip by its first four bytes: "PK" 3 4 starts an ordinary archive, "PK" 5 6 an
// archive with no entries. A stream under four bytes is answered without being read; otherwise the
// position is back at 0 on return.
bool EstZipAGF(TStream& AFlux) {
  uint8_t e[4] = {};
  if (AFlux.GetSize() < 4) return false;
  AFlux.SetPosition(0);
  AFlux.ReadBuffer(e, 4);
  AFlux.SetPosition(0);
  return e[0] == 'P' && e[1] == 'K' && ((e[2] == 3 && e[3] == 4) || (e[2] == 5 && e[3] == 6));
}

}  // namespace

// Checks an upload against the kind its extension announces, stores it in the dated upload folder
// and gives back its relative path. ACheminRelatif is set only at the end, so after an exception
// it holds nothing new.
void TAuxSWGestionFichierBase::DeposerBaseTelechargee(const UString& ANomFichier, TStream& AFlux,
                                                      UString& ACheminRelatif) {
  // Declared outside the try so that the refusal handler can see them; an empty value means that
  // there is nothing of that sort to remove.
  UString LFichier, LDossierCree;
  try {
    const UString LExtension = TPath::ExtractFileExt(ANomFichier);
    const int32_t LGenre = GenreFichierConnu(LExtension);
    if (LGenre == 0)
      throw TRefusDepotAGF{
          Format(RS_AGFDepotGenre,
                 {ANomFichier, LExtension.empty() ? Charger(RS_AGFSansExtension) : LExtension}),
          UString()};
    const UString LAttendu = Charger(LGenre == KGenreBase         ? RS_AGFAttenduBase
                                     : LGenre == KGenreSauvegarde ? RS_AGFAttenduSauvegarde
                                     : LGenre == KGenreArchive    ? RS_AGFAttenduArchive
                                                                  : RS_AGFAttenduHebergement);
    // Builds the refusal from what was expected and what was received; ADetail goes to the journal
    // only.
    const auto Refus = [&](const UString& ARecu, const UString& ADetail = {}) {
      return TRefusDepotAGF{Format(RS_AGFDepotContenu, {ANomFichier, LAttendu, ARecu}), ADetail};
    };
    const UString LTaille = DepuisUtf8(std::to_string(AFlux.GetSize()));
    const bool LArchive = LGenre == KGenreArchive || LGenre == KGenreHebergement;
    // Tested before the format, so that an empty file is reported as empty and not as something
    // that is no zip.
    if (AFlux.GetSize() == 0) throw Refus(Charger(RS_AGFRecuVide));
    // Content and extension must agree in both directions: a ".zip" of 3 bytes is refused as not
    // being a zip, and a ".sco" that starts with "PK" 3 4 is refused as an archive under the wrong
    // extension.
    if (LArchive && !EstZipAGF(AFlux)) throw Refus(Format(RS_AGFRecuPasZip, {LTaille}));
    if (!LArchive && EstZipAGF(AFlux)) throw Refus(Charger(RS_AGFRecuZip));
    if (LGenre == KGenreHebergement) {
      // A hosted archive is verified from the stream, before anything is written. The other kinds
      // are verified from their stored file further on.
      try {
        VerifierArchiveHebergement(AFlux);
      } catch (const std::exception& e) {
        throw Refus(Charger(RS_AGFRecuArchiveSansBase), MessageDe(e));
      }
    }
    const UString LDossier = RepertoireDate(FChemins.Repertoire(UString(KAGFTelechargement)));
    // Another upload of the same minute keeps its file.
    LFichier = NomLibreAGF(TCheminsFichiersBase::JoindreNom(LDossier, ANomFichier), false);
    // Noted only when the folder is missing, so that a refusal removes a folder made for this
    // upload and not one that other uploads share.
    if (!TDirectory::Exists(LDossier)) LDossierCree = LDossier;
    CreerRepertoire(LDossier);
    std::vector<uint8_t> LOctets(static_cast<size_t>(AFlux.GetSize()));
    // The checks above may have left the stream anywhere, and the whole content has to be stored.
    AFlux.SetPosition(0);
    if (!LOctets.empty()) AFlux.ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
    TNetBaseFichiers::RemplacerContenuFichier(LFichier, LOctets.data(),
                                              static_cast<int64_t>(LOctets.size()));
    // A base, a backup or an archive is checked as its replacement of the
    // current base will be.
    if (LGenre != KGenreHebergement) {
      // A failed check becomes a refusal, which leads to the handler that deletes the file just
      // written.
      try {
        VerifierBaseDeRemplacement(LFichier, LGenre);
      } catch (const std::exception& e) {
        throw Refus(
            LArchive ? Charger(RS_AGFRecuArchiveSansBase) : Format(RS_AGFRecuIllisible, {LTaille}),
            MessageDe(e));
      }
    }
    ModifierDateCreation(LFichier, Maintenant());
    Journaliser(UString(KAGFHIST), 0, Format(RS_AGFTelechargement, {MarquerChemin(LFichier)}));
    // RemplacerBaseCourante takes a relative path of this sort and turns it back into an absolute
    // one.
    ACheminRelatif = FChemins.Relatif(LFichier);
  } catch (const TRefusDepotAGF& r) {
    // Nothing refused stays among the uploads.
    if (!LFichier.empty()) TFile::Delete(LFichier);
    // The delete is non-recursive, so the folder stays if another upload has put a file in it
    // meanwhile.
    if (!LDossierCree.empty()) TDirectory::Delete(LDossierCree, false);
    Journaliser(UString(KAGFHIST), 2,
                Format(RS_AGFEchecTelechargement,
                       {ANomFichier,
                        r.Detail.empty() ? r.Utilisateur : r.Utilisateur + u" ; " + r.Detail}));
    // The user gets the plain reason; the library's detail was added to the journal entry only.
    throw Exception(Format(RS_AGFEchecTelechargement, {ANomFichier, r.Utilisateur}));
  } catch (const std::exception& e) {
    const UString LTexte = Format(RS_AGFEchecTelechargement, {ANomFichier, MessageDe(e)});
    Journaliser(UString(KAGFHIST), 2, LTexte);
    // An EResultat keeps its type and message for callers that tell it apart; other errors are
    // replaced by the text that names the upload.
    if (dynamic_cast<const EResultat*>(&e)) throw;
    throw Exception(LTexte);
  }
}

// --- Opening.

void TAuxSWGestionFichierBase::ChargerBaseAbsolu(const UString& AFichier) {
  // Opening closes the base in service first: when the new file fails,
  // that base is opened again, so that a bad file does not take the school
  // offline.
  const UString LPrecedente =
      BaseCouranteExiste() && BaseCouranteChargee() ? FichierBaseCourante() : UString();
  try {
    // An opening that returns false is made an exception, so both ways of failing go through the
    // same recovery.
    if (!OuvrirBase(AFichier)) throw Exception(Charger(RS_AGFEchecOuverture));
    Journaliser(UString(KAGFHIST), 0, Format(RS_AGFOuverture, {MarquerChemin(AFichier)}));
  } catch (const std::exception&) {
    Journaliser(UString(KAGFTRACE), 2,
                Format(RS_AGFEchecOuvertureTrace, {MarquerChemin(AFichier)}));
    // The second test matters when the opening failed before it closed anything: the previous base
    // is then still in service and must not be opened again.
    if (!LPrecedente.empty() && !(BaseCouranteExiste() && BaseCouranteChargee()))
      RemettreEnService(LPrecedente);
    // RemettreEnService does not let standard exceptions out, so the caller gets the new file's
    // error whether or not the previous base came back.
    throw;
  }
}

// Calls OuvrirBase directly and not ChargerBaseAbsolu, whose own recovery would lead back here. A
// failure is only journaled, because the caller is already reporting the first one.
void TAuxSWGestionFichierBase::RemettreEnService(const UString& AFichier) {
  try {
    if (!OuvrirBase(AFichier)) throw Exception(Charger(RS_AGFEchecOuverture));
    Journaliser(UString(KAGFHIST), 1,
                Format(RS_AGFRetourBasePrecedente, {MarquerChemin(AFichier)}));
  } catch (const std::exception& e) {
    Journaliser(UString(KAGFHIST), 2,
                Format(RS_AGFEchecRetourBasePrecedente, {MarquerChemin(AFichier), MessageDe(e)}));
  }
}

}  // namespace tessaron
