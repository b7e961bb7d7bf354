/*
 * Serves the SOAP operations on base files: plain ones are forwarded to the registered
 * administration, and those of the school product line work with further services such as previous
 * years' bases, user profiles and grid settings. Forwarded calls go through one helper that turns
 * any failure into a SOAP fault, keeping its class or code where it has one. Creating a school
 * base is the delicate path: name, grid and target folder are checked first, then the current base
 * is released, the new one created and the result journalled. The objects keep nothing between
 * calls; services are looked up each time.
 */
#include "server/SWGestionFichierBase.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "database/NetBaseUTI.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/PileActions.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "school/archives/EmplacementsArchive.h"
#include "school/archives/ExtracteurArchive.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ParametrageCreationBase.h"
#include "school/files/AuxSWGestionFichierBase.h"
#include "school/files/AuxSWGestionFichierBaseChemins.h"
#include "school/files/CatalogueFichiersBase.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "server/ServicesFichiersBase.h"
#include "web/MoteurSoap.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_SWGFBServiceAbsent, u"La gestion des fichiers de base n'est pas disponible");
TS_RESOURCESTRING(RS_SWGFBAucuneBase, u"Aucune base chargée");
TS_RESOURCESTRING(RS_SWGFBNomInvalide,
                  u"Nom de base refusé : %s (un nom de fichier sans répertoire est attendu)");
TS_RESOURCESTRING(RS_SWGFBGrilleInvalide,
                  u"Les paramètres de la grille de la nouvelle base sont invalides");
TS_RESOURCESTRING(RS_SWGFBRepertoireAbsent, u"Configuration erronée : répertoire");
TS_RESOURCESTRING(RS_SWGFBLiberationRefusee,
                  u"La base courante n'a pas pu être libérée : la nouvelle base n'est pas créée");
TS_RESOURCESTRING(RS_SWGFBCreationEchouee, u"La base n'a pas pu être créée");
// The placeholders are numbered: 0 is the base's file name, 1 the error text.
TS_RESOURCESTRING(RS_SWGFBCreation, u"Création de la base %0:s");
TS_RESOURCESTRING(RS_SWGFBEchecCreation, u"Échec lors de la création de la base %0:s (%1:s)");
TS_RESOURCESTRING(RS_SWGFBAbsencePreparation, u"Absence du fichier préparation année suivante %d");
TS_RESOURCESTRING(RS_SWGFBEchecProfils, u"Echec remplacement base profils");
TS_RESOURCESTRING(RS_SWGFBBAPClient,
                  u"Base année précédente poussée par le client ! Suppression interdite");
TS_RESOURCESTRING(RS_SWGFBNonDisponible, u"Opération non disponible sur ce serveur : %s");

constexpr UStringView KSWGFBHIST = u"HIST";
constexpr UStringView KSWGFBBaseCourante = u"BASECOURANTE";
// Serves both as the factor between minutes and day fractions and as the upper limit of a day's
// grid.
constexpr uint32_t KSWGFBMinutesParJour = 1440;

// The whole text must be a decimal number: "12" gives 12, while "12x" and the empty text give 0.
int32_t CodeSWGFB(const UString& ACode) {
  const std::string c = VersUtf8(ACode);
  char* LFin = nullptr;
  const long n = std::strtol(c.c_str(), &LFin, 10);
  return (c.empty() || *LFin != 0) ? 0 : static_cast<int32_t>(n);
}

// The fault of a failure of the administration, as the SOAP end writes it.
[[noreturn]] void LeverFauteSWGFB(const TFauteSWGestionFichierBase& f) {
  // This class comes first because its fault carries an extra field, the existing file's date,
  // which the client can read from the record.
  if (f.Classe == u"REFichierDejaExistantAvecDate") {
    TValeurSoap LChamps = TValeurSoap::Record(f.Classe);
    LChamps.Ajouter(u"DateFichier", TValeurSoap::DateTime(f.DateFichier));
    throw EExceptionSoapDistante(f.Classe, CodeSWGFB(f.Code), f.Message, std::move(LChamps));
  }
  // These two classes keep their own name in the fault, so that the client can tell them from
  // other failures even when the code is 0.
  if (f.Classe == u"REFichierDejaExistant" || f.Classe == u"REPreparationASSurBaseVide")
    throw EExceptionSoapDistante(f.Classe, CodeSWGFB(f.Code), f.Message);
  // A failure with a code of its own: the plain remotable fault.
  if (!f.Code.empty())
    throw EExceptionSoapDistante(u"ERemotableException", CodeSWGFB(f.Code), f.Message);
  // With neither a known class nor a code, only the message is left to pass on.
  throw Exception(f.Message);
}

IPtr<IAuxSWGestionFichierBase> AuxRequisSWGFB() {
  IPtr<IAuxSWGestionFichierBase> r = GetExtensionTypee<IAuxSWGestionFichierBase>();
  if (!r) throw Exception(Charger(RS_SWGFBServiceAbsent));
  return r;
}

// Runs AAppel on the registered administration; any failure becomes a fault.
template <class F>
auto TransmettreSWGFB(F&& AAppel) {
  // Looked up outside the try block: the exception for an absent service leaves as it is, without
  // going through the fault conversion.
  IPtr<IAuxSWGestionFichierBase> a = AuxRequisSWGFB();
  try {
    return AAppel(*a);
  } catch (...) {
    // Must be called inside the handler, since the function takes no argument and works on the
    // exception being handled. LeverFauteSWGFB never returns, so this path needs no result.
    LeverFauteSWGFB(FauteDeExceptionCourante());
  }
}

// A bare file name: no folder part, no drive, nothing that names a folder.
bool EstNomFichierNuSWGFB(const UString& ANom) {
  // The two dot names contain no forbidden character, yet they name folders, so they are refused
  // by themselves.
  if (ANom.empty() || ANom == u"." || ANom == u"..") return false;
  for (const char16_t c : ANom)
    if (c == u'/' || c == u'\\' || c == u':' || c < 0x20) return false;
  // Blanks pass the loop above; a name made of nothing else is refused here, while "Mon ecole" is
  // accepted.
  return ANom.find_first_not_of(u' ') != UString::npos;
}

// The grid of a new base from its SOAP form, refused when no base can hold it.
TypeParametresGrilleNouvelleBase GrilleDepuisSoapSWGFB(const TParametresGrilleHoraire& AGrille) {
  // Exactly seven flags are needed before the loop indexes them; a shorter list would be read past
  // its end.
  if (AGrille.JoursOuvres.size() != 7) throw Exception(Charger(RS_SWGFBGrilleInvalide));
  TypeParametresGrilleNouvelleBase g;
  bool LJourOuvre = false;
  for (size_t i = 0; i < 7; ++i) {
    g.JoursOuvres[i] = AGrille.JoursOuvres[i].Valeur;
    // Remembers whether at least one day is worked, since a week with none is refused below.
    LJourOuvre = LJourOuvre || g.JoursOuvres[i];
  }
  g.PremierJourSemaine = AGrille.PremierJourSemaine;
  g.PlacesParSequence = AGrille.NbPlacesParSequence;
  g.SequencesParJour = AGrille.NbSequencesParJour;
  // Minutes become a fraction of a day: 60 / 1440 is about 0.0417. The cast to double comes before
  // the division, which would otherwise give 0 for anything under a day.
  g.DureeSequence = TypeDuree(static_cast<double>(AGrille.DureeSequence) / KSWGFBMinutesParJour);
  // Multiplied in 64 bits so that huge counts cannot wrap round to a small product and pass the
  // limit.
  const uint64_t LPlaces = uint64_t(g.PlacesParSequence) * g.SequencesParJour;
  // A zero product covers either count being zero. The sequences must also fit in one day: 24 of
  // 60 minutes make 1440 and pass, 25 make 1500 and are refused.
  if (!LJourOuvre || g.PremierJourSemaine < 1 || g.PremierJourSemaine > 7 || LPlaces == 0 ||
      LPlaces > KSWGFBMinutesParJour || AGrille.DureeSequence == 0 ||
      uint64_t(AGrille.DureeSequence) * g.SequencesParJour > KSWGFBMinutesParJour)
    throw Exception(Charger(RS_SWGFBGrilleInvalide));
  return g;
}

// Without an event journal the message is dropped, so journalling never blocks the operation.
// Callers here pass status 0 for a creation and 2 for a failed one.
void JournaliserSWGFB(int32_t AStatut, const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(UString(KSWGFBHIST), AStatut, AMessage);
}

}  // namespace

// --- The base files.

void TSWGestionFichierBase::NouvelleBase(const TContexteNouvelleBase& AContexte) {
  // Capturing by reference is sound here and in the calls below, because the helper runs the
  // lambda before it returns.
  TransmettreSWGFB([&](IAuxSWGestionFichierBase& a) {
    a.NouvelleBase(AContexte.NomFichierChoisi, AContexte.ForcerEcrasementFichier);
  });
}

void TSWGestionFichierBase::ChargerBase(const UString& ANomBase) {
  TransmettreSWGFB([&](IAuxSWGestionFichierBase& a) { a.ChargerBase(ANomBase); });
}

void TSWGestionFichierBase::Enregistrer() {
  TransmettreSWGFB([&](IAuxSWGestionFichierBase& a) { a.Enregistrer(); });
}

void TSWGestionFichierBase::EnregistrerSous(const TInfosEnregistrerSous& AInfos) {
  TransmettreSWGFB(
      [&](IAuxSWGestionFichierBase& a) { a.EnregistrerSous(AInfos.NomFichierChoisi); });
}

void TSWGestionFichierBase::Renommer(const TInfosRenommer& AInfos) {
  TransmettreSWGFB(
      [&](IAuxSWGestionFichierBase& a) { a.Renommer(AInfos.AncienNom, AInfos.NouveauNom); });
}

TypeOctetsSoap TSWGestionFichierBase::EcrireCopieBase() {
  // The bytes are wrapped inside the lambda, whose return type becomes that of the helper.
  return TransmettreSWGFB(
      [&](IAuxSWGestionFichierBase& a) { return TypeOctetsSoap{a.EcrireCopieBase()}; });
}

UString TSWGestionFichierBase::GetBases(const std::vector<UString>& ACategories) {
  return TransmettreSWGFB([&](IAuxSWGestionFichierBase& a) { return a.GetBases(ACategories); });
}

UString TSWGestionFichierBase::GetCarteIdentiteBase(const UString& ANomFichierBase) {
  return TransmettreSWGFB(
      [&](IAuxSWGestionFichierBase& a) { return a.GetCarteIdentiteBase(ANomFichierBase); });
}

void TSWGestionFichierBase::GererRepertoire(const UString& ACode, const UString& ACategorie,
                                            const UString& ACheminAbsolu) {
  TransmettreSWGFB(
      [&](IAuxSWGestionFichierBase& a) { a.GererRepertoire(ACode, ACategorie, ACheminAbsolu); });
}

void TSWGestionFichierBase::SupprimerRepertoire(const UString& ACode) {
  TransmettreSWGFB([&](IAuxSWGestionFichierBase& a) { a.SupprimerRepertoire(ACode); });
}

void TSWGestionFichierBase::SupprimerBase(const UString& ACheminRelatifBase) {
  TransmettreSWGFB([&](IAuxSWGestionFichierBase& a) { a.SupprimerBase(ACheminRelatifBase); });
}

void TSWGestionFichierBase::RemplacerBaseCourante(
    const UString& ACheminRelatifBaseCourante, const UString& ACheminRelatifBaseDeRemplacement,
    const UString& ACheminRelatifRepertoireSauvegardeBaseCourante) {
  TransmettreSWGFB([&](IAuxSWGestionFichierBase& a) {
    a.RemplacerBaseCourante(ACheminRelatifBaseCourante, ACheminRelatifBaseDeRemplacement,
                            ACheminRelatifRepertoireSauvegardeBaseCourante);
  });
}

void TSWGestionFichierBase::GererErreurBaseCourante(const UString& AMessage) {
  TransmettreSWGFB([&](IAuxSWGestionFichierBase& a) { a.GererErreurBaseCourante(AMessage); });
}

void TSWGestionFichierBase::FabriquerZipPreparationAnneeSuivante(bool AForcerEcrasement) {
  // The short form leaves the test of the base's content off.
  FabriquerZipPreparationAnneeSuivanteEx(AForcerEcrasement, false);
}

void TSWGestionFichierBase::FabriquerZipPreparationAnneeSuivanteEx(bool AForcerEcrasement,
                                                                   bool ATesterContenuBase) {
  TransmettreSWGFB([&](IAuxSWGestionFichierBase& a) {
    a.FabriquerZipPreparationAnneeSuivanteEx(AForcerEcrasement, ATesterContenuBase);
  });
}

// --- The school product line.

void TSWGestionFichierBaseNebrix::FabriquerBAPDepuisZipPreparationAnneeSuivante(
    uint16_t AAnneeDebut) {
  // Without the service for previous years' bases this does nothing and reports nothing, unlike
  // SupprimerBAP, which raises.
  if (IPtr<IGestionBasesAnneesPrecedentes> g = GetExtensionTypee<IGestionBasesAnneesPrecedentes>())
    g->DeclarerBasePreparationAnneeSuivante(AAnneeDebut, true);
}

void TSWGestionFichierBaseNebrix::RecupererBaseProfilsDepuisZipPreparationAnneeSuivante(
    uint16_t AAnneeDebut) {
  // Prepared first because it serves two failures: no archive for that year, and an archive that
  // yields no profiles.
  const UString LAbsence = Format(RS_SWGFBAbsencePreparation, {static_cast<int32_t>(AAnneeDebut)});
  IPtr<IGestionBasePreparationAnneeSuivante> p =
      GetExtensionTypee<IGestionBasePreparationAnneeSuivante>();
  // A missing service gives an empty name, which the next test treats like a missing file.
  const UString LArchive = p ? p->GetNomFichierPreparation(AAnneeDebut) : UString();
  if (LArchive.empty() || !TFile::Exists(LArchive)) throw Exception(LAbsence);
  // Declared outside the block because the extractor holds its address and the content is read
  // after the extractor is gone.
  TMemoryStream LProfils;
  {
    TExtracteurBasePreparationAnneeSuivante x;
    x.AjouterEmplacement(
        TEmplacementAArchiver_FluxMemoire::CreateForExtraction(u"Profils", &LProfils));
    x.Extraire(LArchive);
  }
  if (LProfils.GetSize() == 0) throw Exception(LAbsence);
  IPtr<IGestionNetBaseUtilisateurs> u = ExtensionGestionNetBaseUtilisateurs();
  if (!u) throw Exception(Charger(RS_SWGFBEchecProfils));
  // Logins and passwords: a file of the private temporary folder, removed
  // whatever happens.
  const UString LFichier = TFile::NomFichierTemporaire(u"", u"pro", u".profils");
  if (LFichier.empty()) throw Exception(Charger(RS_SWGFBEchecProfils));
  // Declared after LFichier, whose reference it holds, so it is destroyed first and the name is
  // still valid when the file is deleted, on return as on an exception.
  struct TSuppressionSWGFB {
    const UString& Fichier;
    ~TSuppressionSWGFB() { TFile::Delete(Fichier); }
  } LSuppression{LFichier};
  {
    // The inner block closes the stream before Remplacer opens the file by its name; otherwise
    // part of the content could still be unwritten.
    TFileStream f(VersUtf8(LFichier), fmOpenWrite);
    // Extraction wrote into this stream, so it is rewound for the copy to start at the first byte.
    LProfils.Seek(0, soBeginning);
    f.CopyFrom(LProfils, LProfils.GetSize());
  }
  if (!u->Remplacer(LFichier)) throw Exception(Charger(RS_SWGFBEchecProfils));
}

TAnneeScolaire TSWGestionFichierBaseNebrix::GetAnneeScolaireBaseCourante() {
  constexpr int32_t r = TGestionnaireNetBaseAffichee::KRang;
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  // The pointer is null when there is no list, when no base is loaded at this rank or when the
  // base is of another type; all three end in the same fault below.
  TBaseXiSco* b = (l && l->BaseChargee(r)) ? dynamic_cast<TBaseXiSco*>(l->GetBaseXi(r)) : nullptr;
  // A base without year settings is answered like no base at all, which also guards the two reads
  // that follow.
  if (!b || !b->ParametresAnnee())
    throw EExceptionSoapDistante(u"ERemotableException", 1001, Charger(RS_SWGFBAucuneBase));
  return {b->ParametresAnnee()->GetPremiereDate(), b->ParametresAnnee()->GetDerniereDate()};
}

void TSWGestionFichierBaseNebrix::SupprimerBAP(uint16_t AAnneeDebut, uint16_t AAnneeFin,
                                               bool AInterdireSuppressionBAPManuel) {
  IPtr<IGestionBasesAnneesPrecedentes> g = GetExtensionTypee<IGestionBasesAnneesPrecedentes>();
  if (!g) throw Exception(Format(RS_SWGFBNonDisponible, {UString(u"SupprimerBAP")}));
  // The service's list is copied into plain records so that the choice, and the refusal it may
  // raise, is made by a function that needs no service.
  std::vector<TypeBaseAnneePrecedenteSW> LBases;
  for (const TypeInfosBaseAnneePrecedente& b : g->GetListeBases())
    LBases.push_back({b.Identifiant, b.DateDebut, b.DateFin, b.BasePreparationAnneeSuivante});
  const UString LIdentifiant =
      BaseAnneePrecedenteASupprimer(LBases, AAnneeDebut, AAnneeFin, AInterdireSuppressionBAPManuel);
  // No match leaves the identifier empty: nothing is deleted and the caller gets no error.
  if (!LIdentifiant.empty()) g->SupprimerBase(LIdentifiant);
}

TParametresGrilleHoraire TSWGestionFichierBaseNebrix::GetParametresGrilleHoraire() {
  TypeParametresGrilleNouvelleBase g;
  // Only the counts and the duration are taken from the country's defaults; the worked days and
  // the first day are set here.
  g.InitSelonPays();
  TParametresGrilleHoraire r;
  // Monday first, Monday to Saturday worked.
  for (size_t i = 0; i < 7; ++i) r.JoursOuvres.push_back({i < 6});
  r.PremierJourSemaine = 2;
  r.NbSequencesParJour = g.SequencesParJour;
  r.NbPlacesParSequence = g.PlacesParSequence;
  // The reverse of the conversion in GrilleDepuisSoapSWGFB. Rounding matters: 55 minutes stored as
  // a day fraction may come back as 54.999..., which a plain cast would cut to 54.
  r.DureeSequence = static_cast<uint32_t>(
      std::llround(static_cast<double>(g.DureeSequence) * KSWGFBMinutesParJour));
  return r;
}

void TSWGestionFichierBaseNebrix::NouvelleBaseSco(
    const UString& ANomNouvelleBase, const TParametresGrilleHoraire& AParametresGrilleHoraire) {
  // Everything is checked before the current base is released.
  if (!EstNomFichierNuSWGFB(ANomNouvelleBase))
    throw Exception(Format(RS_SWGFBNomInvalide, {ANomNouvelleBase}));
  // Raises on an unusable grid, while the current base is still untouched.
  const TypeParametresGrilleNouvelleBase LGrille = GrilleDepuisSoapSWGFB(AParametresGrilleHoraire);
  UString LRepertoire;
  if (IPtr<IGestionnaireRepertoire> g = GetExtensionTypee<IGestionnaireRepertoire>())
    g->GetRepertoire(UString(KSWGFBBaseCourante), LRepertoire);
  // An absent directory manager and an undeclared folder both leave the path empty and stop here.
  if (LRepertoire.empty()) throw Exception(Charger(RS_SWGFBRepertoireAbsent));
  UString LFichier = TPath::Make(LRepertoire, ANomNouvelleBase);
  // "Ecole" becomes "Ecole.kiv", but "Ecole.v2" stays as it is because ".v2" counts as an
  // extension. The length check comes after this so that it covers the final name.
  if (TPath::ExtractFileExt(LFichier).empty()) LFichier += u".kiv";
  TCheminsFichiersBase::VerifierLongueurNom(TPath::ExtractFileName(LFichier));
  IPtr<IAuxSWGestionFichierBase> LAux = AuxRequisSWGFB();

  // The undo actions are never undone; once the base is created, what the
  // folder held is filed with the old working bases.
  TPileActions LActions;
  // From here on the current base is affected, so every check has to stand above this line. A
  // refusal stops before anything is created.
  if (!LAux->ViderRepertoireBaseCourante(LActions))
    throw Exception(Charger(RS_SWGFBLiberationRefusee));
  const UString LNom = TPath::ExtractFileName(LFichier);
  try {
    auto LParametrage = Nouveau<TParametrageCreationBaseSCO>();
    LParametrage->SetGrille(LGrille);
    // Required by the call as an output; success is judged by the returned boolean alone.
    TBaseXi* LBaseXi = nullptr;
    if (!CreerBaseAffichee(Nouveau<TIHMGestionFichierADistance>(), LParametrage.get(), LFichier,
                           LBaseXi))
      throw Exception(Charger(RS_SWGFBCreationEchouee));
    JournaliserSWGFB(0, Format(RS_SWGFBCreation, {LNom}));
  } catch (const Exception& e) {
    // The failure is journalled with its message, then rethrown as the same object, so the caller
    // still sees the original class.
    JournaliserSWGFB(2, Format(RS_SWGFBEchecCreation, {LNom, e.Message()}));
    throw;
  }
  // Reached only after a successful creation, since each failure above leaves by an exception.
  LActions.Valider();
}

UString BaseAnneePrecedenteASupprimer(const std::vector<TypeBaseAnneePrecedenteSW>& ABases,
                                      uint16_t AAnneeDebut, uint16_t AAnneeFin,
                                      bool AInterdireSuppressionBAPManuel) {
  // Only the year counts in the comparison: a base from 01/09/2023 to 05/07/2024 answers to 2023
  // and 2024 whatever the days.
  const auto Annee = [](TDateTime ADate) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(static_cast<double>(ADate), a, m, j);
    return a;
  };
  for (const TypeBaseAnneePrecedenteSW& b : ABases) {
    // Both years must match; the first base that fits decides, and later ones are not looked at.
    if (Annee(b.DateDebut) != AAnneeDebut || Annee(b.DateFin) != AAnneeFin) continue;
    // A base not made from a next-year preparation is protected when the caller asks for it. The
    // exception, rather than an empty answer, tells a refusal from a base not found.
    if (!b.BasePreparationAnneeSuivante && AInterdireSuppressionBAPManuel)
      throw Exception(Charger(RS_SWGFBBAPClient));
    return b.Identifiant;
  }
  return {};
}

// The returned pointer has to keep the object alive once the local one is gone.
void EnregistrerPortSWGestionFichierBase(TRegistreSoap& ARegistre) {
  EnregistrerPortSoap_ISWGestionFichierBase(ARegistre, [] {
    auto i = Nouveau<TSWGestionFichierBase>();
    return IPtr<ISWGestionFichierBase>(i.get());
  });
}

// The school line has a port of its own, registered separately with its own class and interface.
void EnregistrerPortSWGestionFichierBaseNebrix(TRegistreSoap& ARegistre) {
  EnregistrerPortSoap_ISWGestionFichierBaseNebrix(ARegistre, [] {
    auto i = Nouveau<TSWGestionFichierBaseNebrix>();
    return IPtr<ISWGestionFichierBaseNebrix>(i.get());
  });
}

}  // namespace tessaron
