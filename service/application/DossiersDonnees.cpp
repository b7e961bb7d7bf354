// The owner and mode check of the data root and the instance folders.
#include "service/application/DossiersDonnees.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/DossierProtege.h"
#include "foundation/systeme/DossiersConnus.h"
#include "service/application/Administrateurs.h"

namespace tessaron {

namespace {

// The two %d are numeric user ids: the folder's owner first, then the effective user of the
// process. The arguments given to Format must keep this order.
TS_RESOURCESTRING(RS_DossierDonneesAutreProprietaire,
                  u"Le dossier de données %s appartient à l'utilisateur %d : il doit appartenir "
                  u"à l'utilisateur du serveur (%d).");
TS_RESOURCESTRING(RS_DossierDonneesNonReparable,
                  u"Le dossier de données %s est modifiable par d'autres utilisateurs (droits %s) "
                  u"et ses droits ne peuvent être ramenés à %s : %s.");
TS_RESOURCESTRING(RS_DossierDonneesInaccessible,
                  u"Le dossier de données %s est inaccessible : %s.");
TS_RESOURCESTRING(RS_DossierDonneesRepare,
                  u"Le dossier de données %s était modifiable par d'autres utilisateurs (droits "
                  u"%s) : ses droits sont ramenés à %s.");
TS_RESOURCESTRING(RS_AccesRefuse, u"permission refusée (%s nécessaire sur %s)");
TS_RESOURCESTRING(RS_LectureSeule, u"système de fichiers en lecture seule (%s impossible sur %s)");

// Repairs not journalled yet, by the data folder whose check made them: only
// the settings of that folder journal them (no other instance's, no other
// test's journal).
struct TNoteDossier {
  std::string Dossier;
  UString Texte;
};
// Guards GNotesEnAttente. The mutex is not recursive and JournaliserNotes holds it while it calls
// the journal, so AjouterEvenement must not call back into the functions that take it.
std::mutex GNotesVerrou;
std::vector<TNoteDossier> GNotesEnAttente;

// Whether AChemin is ADossier or lies under it.
bool SousDossier(const std::string& AChemin, const std::string& ADossier) {
  // The added "/" keeps siblings apart: "/data/ab" begins with "/data/a" but does not lie under
  // it.
  return AChemin == ADossier || AChemin.starts_with(ADossier + "/");
}

// Adds the notes of ADossier, then journals those of the folders that hold
// AChemin when a journal is registered.
void JournaliserNotes(const std::string& ADossier, std::vector<UString> ANouvelles,
                      const std::string& AChemin) {
  std::lock_guard LGarde(GNotesVerrou);
  // New notes are queued before the journal is looked up; with no journal registered they stay
  // here for a later call.
  for (UString& n : ANouvelles) GNotesEnAttente.push_back({ADossier, std::move(n)});
  if (GNotesEnAttente.empty()) return;
  IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement();
  if (!LJournal) return;
  // A note leaves the queue in the pass that writes it, so it is journalled once. A note of
  // "/data/a" is released by the path "/data/a/x.cfg" and keeps waiting when the path is
  // "/data/b/x.cfg".
  std::erase_if(GNotesEnAttente, [&](const TNoteDossier& n) {
    if (!SousDossier(AChemin, n.Dossier)) return false;
    LJournal->AjouterEvenement(u"TRACE", 0, n.Texte);
    return true;
  });
}

// Without a trailing "/" (the root "/" kept).
std::string SansBarreFinale(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

struct TDossierAVerifier {
  std::string Chemin;
  bool Facultatif;  // checked when it exists, never created
};

// The folders to check: the root and each folder down to ADossier (ADossier
// alone outside the root), then the optional ones.
std::vector<TDossierAVerifier> DossiersAVerifier(const std::string& ARacine,
                                                 const std::string& ADossier) {
  // Parents come before children, since whoever can write in a parent can replace a child already
  // checked. With root "/var/t" and folder "/var/t/a/b" the list is "/var/t", "/var/t/a",
  // "/var/t/a/b", then the optional "/var/t/a/b/Bases" and "/var/t/tubes". Both paths must come
  // without a trailing "/".
  std::vector<TDossierAVerifier> r;
  if (ADossier == ARacine || ADossier.starts_with(ARacine + "/")) {
    r.push_back({ARacine, false});
    for (size_t p = ARacine.size() + 1; p < ADossier.size(); ++p) {
      p = ADossier.find('/', p);
      if (p == std::string::npos) break;
      r.push_back({ADossier.substr(0, p), false});
    }
    if (ADossier != ARacine) r.push_back({ADossier, false});
  } else {
    r.push_back({ADossier, false});
  }
  r.push_back({ADossier + "/Bases", true});
  r.push_back({ARacine + "/tubes", true});
  return r;
}

// Gives (gid_t)-1 in place of a group id when the administrators group is not found.
gid_t GroupeAdmis() {
  gid_t g = static_cast<gid_t>(-1);
  return GidGroupeAdministrateurs(g) ? g : static_cast<gid_t>(-1);
}

}  // namespace

void JournaliserReparationsDossiersDonnees(const UString& AChemin) {
  // With no folder and no new notes nothing is queued; the call only releases notes already
  // waiting.
  JournaliserNotes({}, {}, VersUtf8(AChemin));
}

UString TexteErreurFichier(int AErreur, const UString& AChemin, UStringView AAcces) {
  switch (AErreur) {
    case EACCES:
    case EPERM:
      return Format(RS_AccesRefuse, {UString(AAcces), AChemin});
    case EROFS:
      return Format(RS_LectureSeule, {UString(AAcces), AChemin});
    default:
      // An error code of 0 would give the system's text for success, so EIO replaces it.
      return DepuisUtf8(std::strerror(AErreur ? AErreur : EIO));
  }
}

void VerifierDossiersDonnees(const UString& ADossier) {
  const std::string LRacine = SansBarreFinale(VersUtf8(RepertoireRacineDonnees()));
  const std::string LDossier = SansBarreFinale(VersUtf8(ADossier));
  const gid_t LGroupe = GroupeAdmis();
  std::vector<UString> LNotes;
  // The first refusal ends the loop by an exception; a repair only adds a note and the check goes
  // on with the next folder.
  for (const auto& [d, LFacultatif] : DossiersAVerifier(LRacine, LDossier)) {
    const TypeEtatDossierProtege e = ProtegerDossier(d, true, LGroupe);
    const UString LNom = DepuisUtf8(d);
    switch (e.Verdict) {
      case TypeVerdictDossierProtege::Sain:
        break;
      case TypeVerdictDossierProtege::Repare:
        LNotes.push_back(
            Format(RS_DossierDonneesRepare, {LNom, DepuisUtf8(TexteModeDossier(e.AncienMode)),
                                             DepuisUtf8(TexteModeDossier(e.NouveauMode))}));
        break;
      case TypeVerdictDossierProtege::AutreProprietaire:
        // LNotes is local and would be lost with the exception, so the repairs already made are
        // handed over before each throw.
        JournaliserNotes(LDossier, std::move(LNotes), LDossier);
        throw EDossierDonnees(Format(
            RS_DossierDonneesAutreProprietaire,
            {LNom, static_cast<int64_t>(e.Proprietaire), static_cast<int64_t>(::geteuid())}));
      case TypeVerdictDossierProtege::NonReparable:
        JournaliserNotes(LDossier, std::move(LNotes), LDossier);
        throw EDossierDonnees(
            Format(RS_DossierDonneesNonReparable,
                   {LNom, DepuisUtf8(TexteModeDossier(e.AncienMode)), u"0700",
                    TexteErreurFichier(e.Erreur, LNom, u"changement des droits")}));
      case TypeVerdictDossierProtege::Inaccessible:
        // Only absence excuses an optional folder: one that exists but cannot be read (EACCES, for
        // example) is refused like the others. The break leaves the switch, not the loop.
        if (LFacultatif && e.Erreur == ENOENT) break;
        JournaliserNotes(LDossier, std::move(LNotes), LDossier);
        throw EDossierDonnees(Format(RS_DossierDonneesInaccessible,
                                     {LNom, TexteErreurFichier(e.Erreur, LNom, u"lecture")}));
    }
  }
  JournaliserNotes(LDossier, std::move(LNotes), LDossier);
}

}  // namespace tessaron
