// The journal of absence operations of a school base.
#include "school/tasks/JournalisationOperationAbsence.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>

#include "database/BaseXi.h"
#include "database/FichierReseau.h"
#include "database/NetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "protocol/ModuleServeurDonnees.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/model/settings/ParametresPropriete.h"

namespace tessaron {

// The first four column titles, in the order in which EcrireEntree fills its own fields.
// TitresColonnes adds the titles that follow them, so an override must keep the order of the texts
// from ChampsAbsence or passed by the callers.
TS_RESOURCESTRING(RS_JOADateModif, u"DATE_DE_LA_MODIF");
TS_RESOURCESTRING(RS_JOAHeureModif, u"HEURE_DE_LA_MODIF");
TS_RESOURCESTRING(RS_JOAOperation, u"OPERATION");
TS_RESOURCESTRING(RS_JOAUtilisateur, u"UTILISATEUR");
TS_RESOURCESTRING(RS_JOACreation, u"création");
TS_RESOURCESTRING(RS_JOASuppression, u"suppression");
TS_RESOURCESTRING(RS_JOAEnvoiSMS, u"envoiSMS");
TS_RESOURCESTRING(RS_JOAEnvoiLettre, u"envoiLettreType");
TS_RESOURCESTRING(RS_JOAEntreeModeExclusif, u"passe en mode Usage Exclusif");
TS_RESOURCESTRING(RS_JOASortieModeExclusif, u"quitte le mode Usage Exclusif");
TS_RESOURCESTRING(RS_JOAAvecSauvegarde, u"en enregistrant ses modifications");
TS_RESOURCESTRING(RS_JOASansSauvegarde, u"en abandonnant ses modifications");
TS_RESOURCESTRING(
    RS_JOAFichierOuvert,
    u"Le fichier est ouvert par une autre application. Impossible de mettre à jour le journal.");
TS_RESOURCESTRING(RS_JOATitreOuverture, u"Ouverture du journal");
TS_RESOURCESTRING(RS_JOAEchecDestruction,
                  u"Un problème est survenu lors de la destruction d'un ancien journal !");

namespace {

// FermerJournal puts a journal in the read-only mode; Ouvrir gives back the writable one before it
// reopens the same day's file, and DetruirePlusAncienJournal before it deletes an old one.
constexpr mode_t KJOAModeDossier = 0750;
constexpr mode_t KJOAModeFichier = 0640;
constexpr mode_t KJOAModeLectureSeule = 0440;
constexpr uint8_t KJOAMarqueUtf8[] = {0xEF, 0xBB, 0xBF};
// Days covered by GetListeStreamJounaux, today included. KNombreJournaux limits a number of files
// instead: a day without a journal uses up one of these days but counts for nothing in the purge.
constexpr int32_t KJOAJoursListes = 15;

// Shown once per process.
bool GJOAIlyADejaEuUnMessage = false;

// Pads with zeros on the left: 7 in width 2 gives "07". A longer value keeps its digits.
// LireNomJournalOperationAbsence relies on these fixed widths to find the parts of a name.
UString ChiffresJOA(int32_t AValeur, int ALargeur) {
  char t[16];
  std::snprintf(t, sizeof t, "%0*d", ALargeur, AValeur);
  return DepuisUtf8(t);
}

// A date is a number of days whose fraction is the time of day, so the floor is today at midnight,
// comparable with the days read from journal names.
double AujourdhuiJOA() {
  return std::floor(MaintenantTachesPlanifiees().Valeur);
}

void ChangerModeJOA(const UString& AChemin, mode_t AMode) {
  SystemeFichiers().ChangerMode(TPath::VersNatif(AChemin), AMode);
}

// The file's whole content; false when it cannot be read.
bool LireFichierJOA(const UString& AChemin, std::vector<uint8_t>& AOctets) {
  TDescripteurFichier d(SystemeFichiers().Ouvrir(TPath::VersNatif(AChemin), O_RDONLY | O_CLOEXEC));
  if (!d.Valide()) return false;
  // Type and size come from the open descriptor, so they describe the file being read even if the
  // path is replaced meanwhile. An empty file counts as read, with an empty vector.
  struct stat e {};
  if (SystemeFichiers().EtatOuvert(d.Get(), &e) != 0 || !S_ISREG(e.st_mode)) return false;
  AOctets.resize(static_cast<size_t>(e.st_size));
  return AOctets.empty() || LireTout(d.Get(), AOctets.data(), AOctets.size());
}

}  // namespace

// --- Entry points.

TJournalisationOperationAbsence* JournalOperationAbsenceDeLaBase(TBaseXi* ABaseXiSco) {
  if (!ABaseXiSco) return nullptr;
  // The lookup uses the abstract class, the same key as in AfterConstruction; changing one without
  // the other would make the services find no journal.
  return dynamic_cast<TJournalisationOperationAbsence*>(
      ABaseXiSco->GetObjetDeClasse(TJournalisationOperationAbsence::ClasseStatique()));
}

void JournaliserOperationAbsenceSurBase(TBaseXi* ABaseXiSco, TypeOperationAbsence AOperation,
                                        uint32_t ANumeroArticle) {
  if (auto* j = JournalOperationAbsenceDeLaBase(ABaseXiSco))
    j->JournaliserOperationAbsence(AOperation, ANumeroArticle);
}

// For a caller that has the texts at hand: the absence is not looked up by number, so it need not
// exist any more.
void JournaliserChampsOperationAbsenceSurBase(TBaseXi* ABaseXiSco, TypeOperationAbsence AOperation,
                                              std::span<const UString> AChampsArticle) {
  if (auto* j = JournalOperationAbsenceDeLaBase(ABaseXiSco))
    j->JournaliserOperationAbsence(AOperation, AChampsArticle);
}

// --- The layout.

UString TexteOperationAbsence(TypeOperationAbsence AOperation) {
  switch (AOperation) {
    case TOA_Creation:
      return Charger(RS_JOACreation);
    case TOA_Suppression:
      return Charger(RS_JOASuppression);
    case TOA_EnvoiSMS:
      return Charger(RS_JOAEnvoiSMS);
    case TOA_EnvoiLettre:
      return Charger(RS_JOAEnvoiLettre);
  }
  return u"??";
}

// AAvecSauvegarde counts only on leaving the mode; on entry it is ignored.
UString TexteModificationMode(bool AEnModeUsageExclusif, bool AAvecSauvegarde) {
  if (AEnModeUsageExclusif) return Charger(RS_JOAEntreeModeExclusif);
  return Charger(RS_JOASortieModeExclusif) + u" " +
         Charger(AAvecSauvegarde ? RS_JOAAvecSauvegarde : RS_JOASansSauvegarde);
}

UString NomJournalOperationAbsence(double ADate) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  return ChiffresJOA(a, 4) + u"-" + ChiffresJOA(m, 2) + u"-" + ChiffresJOA(j, 2) + u".txt";
}

// The length is tested first, which keeps the indexes and substr(10) inside the name. The digits
// stand at 0-3, 5-6 and 8-9. ADate is meaningful only when the result is true.
bool LireNomJournalOperationAbsence(UStringView ANom, double& ADate) {
  // yyyy-mm-dd.txt
  if (ANom.size() != 14 || ANom[4] != u'-' || ANom[7] != u'-' || ANom.substr(10) != u".txt")
    return false;
  // Accepts the digits 0 to 9 alone, so a sign or a blank makes the name foreign to the journal.
  auto Nombre = [&](size_t ADebut, size_t ALongueur, int32_t& AValeur) {
    AValeur = 0;
    for (size_t i = ADebut; i < ADebut + ALongueur; ++i) {
      if (ANom[i] < u'0' || ANom[i] > u'9') return false;
      AValeur = AValeur * 10 + (ANom[i] - u'0');
    }
    return true;
  };
  int32_t a = 0, m = 0, j = 0;
  // The date is encoded only once the three numbers are read. "2023-02-30.txt" has the right shape
  // but is no calendar day, and is refused here; such a file is neither counted nor purged.
  return Nombre(0, 4, a) && Nombre(5, 2, m) && Nombre(8, 2, j) && a > 0 &&
         TryEncoderDate(a, m, j, ADate);
}

// An empty field in the middle keeps its tab, so the next ones stay in their columns, while empty
// fields at the end disappear: "a", "", "b", "" gives a, two tabs, b. A line may thus have fewer
// columns than the header.
UString LigneJournalOperationAbsence(std::span<const UString> AChamps) {
  UString r;
  for (const UString& c : AChamps) {
    r += c;
    r += u'\t';
  }
  while (!r.empty() && r.back() <= u' ') r.pop_back();
  return r + u"\r\n";
}

// At 23:59:30 the wait to midnight is 30 s and the result 90,000 ms, that is 00:01:00. At 00:01:00
// it is 23 h 59 min plus the minute, 86,400,000 ms, so a switch that fires on time is followed by
// one a day later.
uint32_t IntervalleJournalOperationAbsence(double ADate) {
  const int64_t LAttente =
      std::max<int64_t>(0, std::llround((std::floor(ADate) + 1 - ADate) * 86'400'000.0));
  // The hours are not reduced modulo 24: at midnight exactly the wait is a whole day, h is 24 and
  // the result 86,460,000 ms, well within 32 bits.
  const int64_t h = LAttente / 3'600'000, m = LAttente / 60'000 % 60, s = LAttente / 1000 % 60,
                ms = LAttente % 1000;
  return static_cast<uint32_t>((h * 3600 + m * 60 + s + 60) * 1000 + ms);
}

// --- The journal of a school base.

TJournalisationOperationAbsenceSco::TJournalisationOperationAbsenceSco(
    TBaseXi* ABaseXiSco, IPtr<IConsultationEtatModeExclusif> AConsultation,
    TGestionnaireInvocateursMultiples* AGestionnaireEvenementsApp, TNetBase* ANetBase)
    : FBaseXiSco(ABaseXiSco),
      FNetBase(ANetBase),
      FGestionnaireEvenementsApp(AGestionnaireEvenementsApp),
      FConsultationEtatModeExclusif(std::move(AConsultation)) {}

void TJournalisationOperationAbsenceSco::AfterConstruction() {
  TJournalisationOperationAbsence::AfterConstruction();
  // Follows the base's events before registering; no journal is opened here. That happens on the
  // end of a load, on a call to MettreAJourTimerJournal, or on the first entry.
  Suivre(true);
  if (FBaseXiSco)
    FBaseXiSco->AjouterObjetDeClasse(TJournalisationOperationAbsence::ClasseStatique(), this);
}

TJournalisationOperationAbsenceSco::~TJournalisationOperationAbsenceSco() {
  // The subscription and the timer callback both hold this object's bare address, so both are
  // withdrawn before its members go.
  Suivre(false);
  FTimer.Desactiver();
  FFichier = nullptr;
}

void TJournalisationOperationAbsenceSco::OublierMessageOuverture() {
  GJOAIlyADejaEuUnMessage = false;
}

// Does nothing without a base or its event manager. The subscriber is built from the same method
// and object both ways, so the removal designates what was added.
void TJournalisationOperationAbsenceSco::Suivre(bool ASuivre) {
  if (!FNetBase) return;
  TGestionnaireInvocateursMultiples* g = FNetBase->GetGestionnaireInvocateurs();
  if (!g) return;
  auto LInvocateur = g->GetInvocateurMultipleType<TEvenementNetBase>();
  const auto LAbonne =
      TEvenementNetBase::De<&TJournalisationOperationAbsenceSco::SurEvenementBase>(this);
  if (ASuivre)
    LInvocateur->Abonner(LAbonne);
  else
    LInvocateur->Desabonner(LAbonne);
}

void TJournalisationOperationAbsenceSco::SurEvenementBase(TNetBase*,
                                                          TypeEvenementNetBase AEvenement) {
  // "Save as" closes the journal at its start and reopens it at its end; the folder is computed
  // again on reopening, so it follows an identifier that changed in between.
  switch (AEvenement) {
    case evt_FinLectureBase:
    case evt_FinEnregistrerSous:
      MettreAJourTimerJournal();
      break;
    case evt_DebutEnregistrerSous:
    case evt_AvantFermetureBase:
      FermerJournal();
      break;
    case evt_DestructionBase:
      // Suivre needs FNetBase to reach the event manager, so the pointer is cleared after it. Once
      // it is null, the destructor's own Suivre(false) returns at once and does not touch the
      // destroyed base.
      Suivre(false);
      FNetBase = nullptr;
      break;
    default:
      break;
  }
}

UString TJournalisationOperationAbsenceSco::NomUtilisateur() {
  IPtr<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte();
  return u ? u->GetDescription(FBaseXiSco) : UString();
}

// The identifier stays 0 when the base is not a TBaseXiSco or has no property parameters. An empty
// folder gets no separator, which lets Ouvrir recognise it and give up.
UString TJournalisationOperationAbsenceSco::RepertoireJournaux() {
  uint32_t LIdentificateur = 0;
  if (auto* b = dynamic_cast<TBaseXiSco*>(FBaseXiSco); b && b->ParametresPropriete())
    LIdentificateur = b->ParametresPropriete()->GetIdentificateurBase();
  UString r =
      TConfigurationFichierExterneSCO::RepertoireComplet(GFEX_JournalOperations, LIdentificateur);
  if (!r.empty() && r.back() != u'/' && r.back() != u'\\') r += u'/';
  return r;
}

std::vector<std::pair<UString, double>> TJournalisationOperationAbsenceSco::ListerJournaux() {
  std::vector<std::pair<UString, double>> r;
  std::vector<UString> LNoms;
  TDirectory::ListerFichiers(RepertoireJournaux(), u"*", LNoms);
  for (const UString& n : LNoms) {
    double d = 0;
    if (LireNomJournalOperationAbsence(n, d)) r.emplace_back(n, d);
  }
  return r;
}

int32_t TJournalisationOperationAbsenceSco::CompterJournaux() {
  FNbJournalDejaCreer = static_cast<int32_t>(ListerJournaux().size());
  return FNbJournalDejaCreer;
}

// Opens the journal of the current day, creating folder and file when needed. On failure FFichier
// stays null: Ecrire then drops its line and tries again at the next one.
void TJournalisationOperationAbsenceSco::Ouvrir() {
  CompterJournaux();
  // Must come before the name changes: FermerJournal makes read-only the file that
  // FNomCompletJournalAujourdhui still designates, which is the former day's journal after
  // midnight.
  FermerJournal();
  const UString LRepertoire = RepertoireJournaux();
  if (LRepertoire.empty()) return;
  if (!TDirectory::Exists(LRepertoire)) {
    if (!TDirectory::CreateDirectory(LRepertoire)) return;
    ChangerModeJOA(LRepertoire, KJOAModeDossier);
  }
  FNomCompletJournalAujourdhui = LRepertoire + NomJournalOperationAbsence(AujourdhuiJOA());
  const std::string LNatif = TPath::VersNatif(FNomCompletJournalAujourdhui);
  if (TFile::Exists(FNomCompletJournalAujourdhui)) {
    // Today's journal may have been made read-only by an earlier closing, perhaps by the call just
    // above, so it is made writable before it is opened for writing.
    ChangerModeJOA(FNomCompletJournalAujourdhui, KJOAModeFichier);
  } else {
    // O_EXCL makes the creation fail if the file has appeared since the test, so an existing
    // journal is never truncated and the purge below runs only for a file created here.
    TDescripteurFichier d(
        SystemeFichiers().Ouvrir(LNatif, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, KJOAModeFichier));
    if (d.Valide()) {
      // Whatever the umask: the group reads the journal, the world never.
      SystemeFichiers().ChangerModeOuvert(d.Get(), KJOAModeFichier);
      ++FNbJournalDejaCreer;
      // This descriptor serves only to create the file with its mode; it is closed before
      // TFichierReseau opens the same path for the session.
      d.Fermer();
      EffacerLesJournauxInutiles();
    }
  }
  try {
    FFichier = TFichierReseau::CreerFichier(FNomCompletJournalAujourdhui, GOF_LectureEcriture, {},
                                            false, false, false);
  } catch (const Exception&) {
    FFichier = nullptr;
    if (!GJOAIlyADejaEuUnMessage) {
      GJOAIlyADejaEuUnMessage = true;
      MessageSimpleTemporise(Charger(RS_JOAFichierOuvert), Charger(RS_JOATitreOuverture),
                             KDureeMessage, 0, 8, 0);
    }
    return;
  }
  // A journal created now, or left empty by an earlier failure, starts with its header.
  if (FFichier->GetFlux()->GetSize() == 0) EcrireEntete();
}

void TJournalisationOperationAbsenceSco::Ecrire(const UString& ALigne) {
  // A line of a new day goes to that day's journal, even before the switch
  // one minute after midnight.
  if (!FFichier || TPath::ExtractFileName(FNomCompletJournalAujourdhui) !=
                       NomJournalOperationAbsence(AujourdhuiJOA()))
    Ouvrir();
  // Still null when Ouvrir failed: the line is lost without an error to the caller.
  if (!FFichier) return;
  const std::string LOctets = VersUtf8(ALigne);
  TStream* f = FFichier->GetFlux();
  try {
    // The position is set at the end before each line, as GetListeStreamJounaux moves it on the
    // same stream.
    f->Seek(0, soEnd);
    // An empty journal starts with the UTF-8 byte-order mark.
    if (f->GetPosition() == 0) f->Write(KJOAMarqueUtf8, sizeof KJOAMarqueUtf8);
    f->Write(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  } catch (const Exception&) {
    // A journal line never fails the operation it records.
  }
}

// Goes through Ecrire, which puts the byte-order mark before the titles since the file is empty.
// Ouvrir calls this once FFichier and the day's name are set, so Ecrire does not normally call
// Ouvrir back.
void TJournalisationOperationAbsenceSco::EcrireEntete() {
  std::vector<UString> LChamps{Charger(RS_JOADateModif), Charger(RS_JOAHeureModif),
                               Charger(RS_JOAOperation), Charger(RS_JOAUtilisateur)};
  for (UString& t : TitresColonnes()) LChamps.push_back(std::move(t));
  Ecrire(LigneJournalOperationAbsence(LChamps));
}

void TJournalisationOperationAbsenceSco::EcrireEntree(const UString& AOperation,
                                                      std::span<const UString> AChamps) {
  // One reading of the clock serves for both date and time, so the two fields describe the same
  // instant. An entry starts like "05/03/2024", "08:07:09", then the operation, the user and the
  // given fields.
  const double LMaintenant = MaintenantTachesPlanifiees().Valeur;
  int32_t a = 0, m = 0, j = 0, h = 0, n = 0, s = 0;
  DecoderDate(LMaintenant, a, m, j);
  DecoderHeure(LMaintenant, h, n, s);
  std::vector<UString> LChamps{
      ChiffresJOA(j, 2) + u"/" + ChiffresJOA(m, 2) + u"/" + ChiffresJOA(a, 4),
      ChiffresJOA(h, 2) + u":" + ChiffresJOA(n, 2) + u":" + ChiffresJOA(s, 2), AOperation,
      NomUtilisateur()};
  LChamps.insert(LChamps.end(), AChamps.begin(), AChamps.end());
  Ecrire(LigneJournalOperationAbsence(LChamps));
}

void TJournalisationOperationAbsenceSco::JournaliserOperationAbsence(
    TypeOperationAbsence AOperation, uint32_t ANumeroArticle) {
  const std::vector<UString> LChamps = ChampsAbsence(ANumeroArticle);
  // The span borrows the texts of LChamps, which lives until the entry is written.
  JournaliserOperationAbsence(AOperation, std::span<const UString>(LChamps));
}

void TJournalisationOperationAbsenceSco::JournaliserOperationAbsence(
    TypeOperationAbsence AOperation, std::span<const UString> AChampsArticle) {
  EcrireEntree(TexteOperationAbsence(AOperation), AChampsArticle);
}

void TJournalisationOperationAbsenceSco::JournaliserModificationMode(bool AEnModeUsageExclusif,
                                                                     bool AAvecSauvegarde) {
  EcrireEntree(TexteModificationMode(AEnModeUsageExclusif, AAvecSauvegarde), {});
}

// Rearms itself: each firing closes the old day's journal, opens the new one and computes the next
// wait from the current time, so a late firing does not shift the following ones.
void TJournalisationOperationAbsenceSco::MettreAJourTimerJournal() {
  FTimer.Desactiver();
  FermerJournal();
  Ouvrir();
  FTimer.Activer(IntervalleJournalOperationAbsence(MaintenantTachesPlanifiees().Valeur), [this] {
    FTimer.Desactiver();
    MettreAJourTimerJournal();
  });
}

// The file is released before its mode changes. The name is kept, so a second call is harmless,
// and a later entry finds FFichier null and reopens the journal through Ouvrir.
void TJournalisationOperationAbsenceSco::FermerJournal() {
  FFichier = nullptr;
  if (!FNomCompletJournalAujourdhui.empty() && TFile::Exists(FNomCompletJournalAujourdhui))
    ChangerModeJOA(FNomCompletJournalAujourdhui, KJOAModeLectureSeule);
}

void TJournalisationOperationAbsenceSco::EffacerLesJournauxInutiles() {
  CompterJournaux();
  // The excess is fixed once after a fresh count: 17 journals give two deletions. Stopping at the
  // first refusal avoids showing the same failure message again for each remaining one.
  for (int32_t i = FNbJournalDejaCreer - KNombreJournaux; i > 0; --i)
    if (!DetruirePlusAncienJournal()) break;
}

bool TJournalisationOperationAbsenceSco::DetruirePlusAncienJournal() {
  // Only days before today: today's journal (and any later one) stays.
  const double LAujourdhui = AujourdhuiJOA();
  const std::pair<UString, double>* LPlusAncien = nullptr;
  // LPlusAncien points into this list, which must therefore stay alive and unchanged until the
  // path is built.
  const auto LJournaux = ListerJournaux();
  for (const auto& j : LJournaux)
    if (j.second < LAujourdhui && (!LPlusAncien || j.second < LPlusAncien->second))
      LPlusAncien = &j;
  if (!LPlusAncien) return false;
  const UString LChemin = RepertoireJournaux() + LPlusAncien->first;
  ChangerModeJOA(LChemin, KJOAModeFichier);
  if (!TFile::Delete(LChemin)) {
    MessageSimpleTemporise(Charger(RS_JOAEchecDestruction), UString(), KDureeMessage, 0, 8, 0);
    return false;
  }
  --FNbJournalDejaCreer;
  return true;
}

// Today's journal is read through the stream already open, the others from disk. A day without a
// readable file is skipped, so the list may be shorter than fifteen.
std::unique_ptr<TListeFichiers> TJournalisationOperationAbsenceSco::GetListeStreamJounaux() {
  auto r = std::make_unique<TListeFichiers>();
  const double LAujourdhui = AujourdhuiJOA();
  double LJour = LAujourdhui;
  if (FFichier) {
    TStream* f = FFichier->GetFlux();
    std::vector<uint8_t> LOctets(static_cast<size_t>(std::max<int64_t>(0, f->GetSize())));
    f->Seek(0, soBeginning);
    // Cut to the number of bytes really read, so a short read leaves no zero bytes at the end.
    if (!LOctets.empty())
      LOctets.resize(static_cast<size_t>(
          std::max<int64_t>(0, f->Read(LOctets.data(), static_cast<int64_t>(LOctets.size())))));
    f->Seek(0, soEnd);
    r->AjouterFichier(FNomCompletJournalAujourdhui, new TMemoryStream(std::move(LOctets)), true);
    LJour -= 1;
  }
  const UString LRepertoire = RepertoireJournaux();
  // The bound is exclusive. With today at 45000, the loop goes down to 44986: fifteen days when no
  // journal is open, fourteen after the open one.
  for (; LJour > LAujourdhui - KJOAJoursListes; LJour -= 1) {
    const UString LChemin = LRepertoire + NomJournalOperationAbsence(LJour);
    std::vector<uint8_t> LOctets;
    if (!LireFichierJOA(LChemin, LOctets)) continue;
    r->AjouterFichier(LChemin, new TMemoryStream(std::move(LOctets)), true);
  }
  return r;
}

}  // namespace tessaron
