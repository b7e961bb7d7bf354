/*
 * Edits, trims, splits, merges and deletes substitute courses, and keeps the records tied to them
 * (resource relations, links to normal courses, cancellations, memos, labels) on the same weeks.
 * Public calls check their arguments, then work inside a TTransactionService whose Terminer is
 * reached only on success. Trimming and deletion also hold a lock that gathers the weeks whose
 * make-room cancellations need updating; the release that frees the counter handles them in one
 * go. Splitting and compaction are built on the same two steps, EnleverDomaine and
 * SupprimerSubstitut, and compaction raises a second counter so that it can't start again inside
 * itself.
 */
#include "school/courses/ImplServiceSco_SubstitutDirect.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/InvocateurMultipleCS.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/engine/TransfertCours.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/interfaces/timetable/NotifieurSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/timetable/RequetesPrecisionDroit.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace substitut_direct {
namespace {

// This text, RS_SeulementSubstitut and RS_PasUnSubstitut all report a course whose status fails
// StatutSubstitut; which one is raised tells whether the weeks were being changed, removed or
// split.
TS_RESOURCESTRING(RS_ModifierCoursNormal,
                  u"Erreur Substituts : impossible de modifier un cours normal");
TS_RESOURCESTRING(RS_DomaineImpossible, u"Erreur Substituts : modification de domaine impossible");
TS_RESOURCESTRING(RS_SeulementSubstitut, u"Seulement accepté sur substitut");
TS_RESOURCESTRING(RS_FractionnementResidu, u"Fractionnement doit laisser un résidu");
TS_RESOURCESTRING(RS_PasUnSubstitut, u"Pas un substitut");
TS_RESOURCESTRING(RS_FractionnementDomaine, u"Fractionnement substitut: mauvais domaine");
TS_RESOURCESTRING(RS_FractionnementLocal, u"Fractionnement sur substitut local tmp");
// The placeholder takes the name of the offending argument, not its value.
TS_RESOURCESTRING(RS_ForcageHorsLimites, u"Argument hors limites : %s");
TS_RESOURCESTRING(RS_SuppressionRefusee, u"Suppression du substitut %u refusée");

// Domain built from the full mask. Passed as the weeks to remove, it clears whatever a relation or
// a substitute holds, so callers needn't read the current weeks first.
TypeDomaine Annee() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// An effect date with no date set but with the action permitted, which is the form
// SupprimerSubstitut hands to SupprimerCours.
TypeDateEffet DateEffetVide() {
  TypeDateEffet d;
  d.PermetAction = true;
  return d;
}

// A later-stage service: none when the call hands it nothing, "Service non
// recensé" when it is absent and the call hands it something.
template <class I>
IPtr<I> Requis(const TBaseXi* ABase) {
  // Throws instead of returning null, so callers chain a method straight onto the result. Look the
  // service up only on the path that needs it: ModifierDomaineSubstitut asks for the cancellation
  // service only once it has found cancellations to trim.
  IPtr<I> s = ServiceRecense<I>(ABase);
  if (!s) throw Exception(Format(RS_ServiceNonRecense, {I::IID.VersTexte()}));
  return s;
}

// Relies on cForcerSemainesMemeVerrouillees being the highest accepted value. The unsigned cast
// turns a negative value into a very large one, so the single comparison rejects both ends. A new
// forcing mode placed after that constant would be refused here until the bound is moved.
void ControlerForcage(TypeForcageSubstitut AForcer) {
  if (uint32_t(AForcer) > uint32_t(cForcerSemainesMemeVerrouillees))
    throw EArgumentInvalide(Format(RS_ForcageHorsLimites, {UString(u"AForcer")}));
}

// The compaction counter raised for the life of the object.
class TSuspensionCompactageSubstitut {
 public:
  explicit TSuspensionCompactageSubstitut(TBaseXiSco* ABase) {
    TCompteursVerrouillagesNebrix* c = ABase->GetCompteursVerrouillages();
    // Stays null when the base has no counters, and both constructor and destructor then do
    // nothing.
    FCompteur = c ? c->PourCompactageCours() : nullptr;
    if (FCompteur) FCompteur->IncCompteur(1, 0);
  }
  ~TSuspensionCompactageSubstitut() {
    if (FCompteur) FCompteur->IncCompteur(-1, 0);
  }
  // A copy would lower the counter a second time when destroyed, letting compaction restart while
  // another holder still counts on it being suspended.
  TSuspensionCompactageSubstitut(const TSuspensionCompactageSubstitut&) = delete;
  TSuspensionCompactageSubstitut& operator=(const TSuspensionCompactageSubstitut&) = delete;

 private:
  TGestionCompteurVerrouillage* FCompteur;
};

}  // namespace
}  // namespace substitut_direct

// A zero ALocal means there is nothing to release; the facade is then never called.
TSubstitutTmpLibere::TSubstitutTmpLibere(IPtr<IServiceSubstitut> AFacade, uint32_t ALocal)
    : FFacade(std::move(AFacade)), FLocal(ALocal) {}

// Covers the exits where Liberer was not reached, typically an exception. It swallows errors
// because throwing from a destructor during unwinding would end the program.
TSubstitutTmpLibere::~TSubstitutTmpLibere() {
  if (!FLocal) return;
  try {
    FFacade->LibererSubstitutTmp(FLocal);
  } catch (...) {
    // The failure that left the scope goes on.
  }
}

// The normal way out, where a failed release does reach the caller. The number is zeroed before
// the call, so even if the release throws, the destructor won't try it again.
void TSubstitutTmpLibere::Liberer() {
  const uint32_t l = std::exchange(FLocal, 0);
  if (l) FFacade->LibererSubstitutTmp(l);
}

// A range test, so it depends on the declaration order of TypeStatutCours. The compaction lists in
// this code name four statuses one by one (replacement, cancelled, permanence, historical); a
// status added inside the range would pass here yet be missing from those lists.
bool StatutSubstitut(TypeStatutCours AStatut) {
  return AStatut >= TypeStatutCours::EnseignementRemplacement &&
         AStatut <= TypeStatutCours::EnseignementHistorique;
}

// Fills a record and writes nothing to the table; the caller creates the relation. The defaults
// come first because they would otherwise overwrite the fields set afterwards. The alternation is
// replaced only when a standard empty one exists, that is when its number isn't zero; otherwise
// the default stays.
TypeRelationCoursRessource NouvelleRelationCours(TBaseXiSco* ABase, uint32_t ACours,
                                                 TypeGenreRessource AGenre, uint32_t ARessource,
                                                 const TypeDomaine& ADomaine) {
  TypeRelationCoursRessource LRelation;
  ABase->XiRelationCoursRessource()->ValeursParDefaut(LRelation);
  LRelation.NumeroCours = ACours;
  LRelation.GenreRessource = AGenre;
  LRelation.NumeroRessource = ARessource;
  LRelation.DomaineRelation = ADomaine;
  if (const uint32_t LVide = ABase->XiAlternance()->GetNumeroStd(OCA_Vide))
    LRelation.NumeroAlternance = LVide;
  return LRelation;
}

// Tells whether a substitute has left the slot of its normal courses. One normal course that
// covers both its weeks and its time is enough to answer false. With no normal course there is
// nothing to have moved from, so the answer is false too; if the linked courses can no longer be
// found in the table, it is true.
bool SubstitutDeplace(TBaseXiSco* ABase, uint32_t ASubstitut) {
  TXiCours* LTable = ABase->XiCours();
  const TypeCours& LSubstitut = LTable->Article(ASubstitut);
  const std::vector<uint32_t> LNormaux =
      ABase->XiRelationCoursSubstitut()->CoursNormauxDuSubstitut(ASubstitut);
  if (LNormaux.empty()) return false;
  const uint32_t LPlace = LTable->PlaceReelle(LSubstitut);
  for (uint32_t n : LNormaux) {
    const TypeCours* LNormal = LTable->TrouverArticle(n);
    if (!LNormal) continue;
    // Both the weeks and the time span must fit. With a normal course at place 10 lasting 4, the
    // span ends at 14: a substitute at 11 lasting 2 ends at 13 and is inside, while one at 13
    // lasting 2 ends at 15 and counts as moved.
    const uint32_t LPlaceNormal = LTable->PlaceReelle(*LNormal);
    if ((LSubstitut.DomaineCours - LNormal->DomaineCours).EstVide() && LPlace >= LPlaceNormal &&
        LPlace + LSubstitut.Duree <= LPlaceNormal + LNormal->Duree)
      return false;
  }
  return true;
}

// --- TRessourcesCompactage

TRessourcesCompactage TRessourcesCompactage::DuCours(TBaseXiSco* ABase, uint32_t ACours,
                                                     const TypeCours& ARecord) {
  TRessourcesCompactage r;
  TXiRelationCoursRessource* t = ABase->XiRelationCoursRessource();
  // For a substitute every relation counts, whatever its weeks. For another course only relations
  // that share a week with the record's domain are kept, so the result depends on the record
  // passed and not just on the course number.
  const bool LToutes = StatutSubstitut(ARecord.StatutCours);
  for (uint32_t n : t->ListerRelationsDuCours(ACours)) {
    const TypeRelationCoursRessource& x = t->Article(n);
    if (!LToutes && x.DomaineRelation.EstDisjoint(ARecord.DomaineCours)) continue;
    const size_t g = size_t(x.GenreRessource);
    // ParGenre has one slot for each known kind; a value beyond them is skipped rather than
    // written out of bounds.
    if (g >= KNombreGenresRessource) continue;
    r.ParGenre[g].push_back(x.NumeroRessource);
    // Teachers are also kept with the subject they teach in this course, since the number alone
    // wouldn't tell two different subjects apart.
    if (x.GenreRessource == TypeGenreRessource::Professeur)
      r.MatieresProfs.emplace_back(x.NumeroRessource, x.NumeroMatiere);
  }
  // Sorted so that the comparison and the hash don't depend on the order in which the table lists
  // the relations.
  for (std::vector<uint32_t>& l : r.ParGenre) std::sort(l.begin(), l.end());
  return r;
}

// Narrows the search only: different resources may share a hash, and MatieresProfs is left out of
// it. Candidates found through it must still pass SubstitutsCompactables, which compares the
// resources themselves.
uint64_t TRessourcesCompactage::Hachage() const {
  uint64_t h = 1469598103934665603ull;
  auto Melanger = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
  for (size_t g = 0; g < KNombreGenresRessource; ++g) {
    // A marker opens each kind, even an empty one, so that number 5 listed under the first kind
    // and number 5 listed under the second don't feed the same sequence into the hash.
    Melanger(0xFFFF0000u + g);
    for (uint32_t n : ParGenre[g]) Melanger(n);
  }
  return h;
}

// The substitutes without normal course, by (status, subject, effective
// place, duration, hash of resources): the candidates of one compaction
// are found without walking every substitute.
class TIndexSubstitutsSansNormal {
 public:
  using TCle = std::tuple<uint8_t, uint32_t, uint32_t, uint32_t, uint64_t>;

  // The weeks are deliberately not in the key, since merging joins courses of different weeks.
  // That also keeps a key valid when its substitute gains weeks during a compaction run. The
  // effective place is used, as in SubstitutsCompactables; the two must agree or matching
  // substitutes would land under different keys.
  static TCle Cle(TBaseXiSco* ABase, uint32_t /*ACours*/, const TypeCours& ARecord,
                  const TRessourcesCompactage& ARessources) {
    return {uint8_t(ARecord.StatutCours), ARecord.NumeroMatiere,
            ABase->XiCours()->PlaceReelle(ARecord), ARecord.Duree, ARessources.Hachage()};
  }
  void Ajouter(const TCle& ACle, uint32_t ACours) { FParCle[ACle].push_back(ACours); }
  // Null when the key is unknown. The pointer leads into the map, so it is good only while the
  // index lives. Entries are not removed when a substitute is deleted, so the caller has to check
  // that each number still exists.
  const std::vector<uint32_t>* Candidats(const TCle& ACle) const {
    auto i = FParCle.find(ACle);
    return i == FParCle.end() ? nullptr : &i->second;
  }

 private:
  std::map<TCle, std::vector<uint32_t>> FParCle;
};

// --- TVerrouMajAnnulations

TVerrouMajAnnulations::~TVerrouMajAnnulations() {
  // Null once Liberer has run, which keeps the counter from being lowered twice.
  if (!FService) return;
  try {
    FService->ChangerVerrouMajAnnulations(-1, 0);
  } catch (...) {
    // The exception that left the guarded scope is the one that goes on.
  }
}

// Releases the lock with errors let through. Call it before the transaction's Terminer: the last
// release may run the deferred cancellation update, and both that work and its failure belong
// inside the transaction. Leaving it to the destructor would hide the error and let the
// transaction end normally.
void TVerrouMajAnnulations::Liberer() {
  TServiceSubstitutDirect* s = std::exchange(FService, nullptr);
  if (s) s->ChangerVerrouMajAnnulations(-1, 0);
}

// --- TServiceSubstitutDirect

TServiceSubstitutDirect::TServiceSubstitutDirect(TListeProxiesServicesInvocables* AListe,
                                                 TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceAccesCoursDirect(AListe, ANetBase, ABase) {}

// Long: one declaration a method, the serialisers of its record numbers.
void TServiceSubstitutDirect::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  const std::vector<TXiClientServeur_*> LRessources =
      B->GenresAssoc()->Tables(InfoType<TypeGenreRessource>());
  const std::vector<TXiClientServeur_*> LCauses =
      B->GenresAssoc()->Tables(InfoType<TypeCauseAnnulationCours>());
  RecenserProxy(CreerProxyServiceAssociation(
      IServiceSubstitutDirect::IID, [B, LRessources, LCauses](IInfoServiceInvocable* i) {
        // Binds one parameter path to the table its record numbers belong to, for several methods
        // at once. "Elements" steps into a list, a further name into a field, and "Result" is the
        // return value. Methods and parameters are plain text here, so renaming one in the
        // interface needs the same change in this list; the compiler won't notice a mismatch.
        auto Lier = [i](std::initializer_list<const char16_t*> AMethodes,
                        const char16_t* AParametre, TXiClientServeur_* t) {
          for (const char16_t* m : AMethodes)
            DeclarerSerialisateurNumeroArticle(i, m, AParametre, t);
        };
        TXiClientServeur_* c = B->XiCours();
        // Courses.
        Lier({u"CreerSubstitutPlace"}, u"ANoCoursNormal", c);
        Lier({u"CreerSubstitutPlace", u"PoserModeleSubstitutTmp", u"ModifierRessourceSubstitut",
              u"RemplacerRessource", u"FractionnerSubstitutNumero", u"TransfererElevesVersCours"},
             u"Result", c);
        Lier({u"FairePlaceSubstitut"}, u"ANumeroSubstitut", c);
        Lier({u"FairePlaceSubstitut"}, u"ACousinGenantNormal", c);
        Lier({u"FairePlaceRessource"}, u"ANoCoursGenantNormal", c);
        Lier({u"AnnulerCours", u"DesannulerCours"}, u"ANoCoursInitial", c);
        Lier({u"AnnulerCours"}, u"ASubstitutsCrees.Elements", c);
        Lier({u"ModifierMatiereSubstitut", u"ModifierRessourceSubstitut"}, u"ANoCoursModele", c);
        Lier({u"ModifierMatiereSubstitut"}, u"ACoursResultat", c);
        Lier(
            {u"ModifierMatiereSeances", u"MettreEnPermanenceSeances", u"PermanenceSubstitutSeances",
             u"AnnulerOuSupprimerSeances", u"DesannulerCoursSeances", u"ModifierDureeSeances",
             u"SupprimerRessourceSubstitutSeances"},
            u"ACoursEtDomaines.Elements.Numero", c);
        Lier({u"SupprimerCoursDeSubstitutionEtAnnulations"}, u"ACoursEtDomaines.Elements.Numero",
             c);
        Lier({u"TransformerCoursDeSubstitutionEnExceptionnels"},
             u"ACoursEtDomaines.Elements.Numero", c);
        // Only four of the seven methods bound just above return resulting courses, whereas all
        // seven report the ones that failed, hence the longer list that follows.
        Lier({u"ModifierMatiereSeances", u"MettreEnPermanenceSeances", u"ModifierDureeSeances",
              u"SupprimerRessourceSubstitutSeances"},
             u"ACoursEtDomainesResultat.Elements.Numero", c);
        Lier(
            {u"ModifierMatiereSeances", u"MettreEnPermanenceSeances", u"PermanenceSubstitutSeances",
             u"AnnulerOuSupprimerSeances", u"DesannulerCoursSeances", u"ModifierDureeSeances",
             u"SupprimerRessourceSubstitutSeances"},
            u"ACoursEtDomainesEnEchec.Elements.Numero", c);
        Lier({u"ModifierDomaineSubstitut", u"PermanenceSubstitut", u"ModifierPonderationSubstitut",
              u"EnleverDomaineSubstitut", u"CompacterSubstitut", u"FractionnerSubstitutNumero"},
             u"ANoSubstitut", c);
        Lier({u"DeplacerCoursSolidairement"}, u"AListeCours.Elements", c);
        Lier({u"DeplacerCoursSolidairement"}, u"ACoursPotentiellementAnnules.Elements", c);
        Lier({u"DeplacerCoursSolidairement", u"CreerMaintienDeCoursAnnuleParConseil"},
             u"Result.Elements", c);
        Lier({u"TransfererAmenagementsCours"}, u"ADepuisCours", c);
        Lier({u"TransfererAmenagementsCours"}, u"AVersCours", c);
        Lier({u"AnnulerOuSupprimer", u"DesannulerListeCours"}, u"ANumerosCours.Elements", c);
        Lier({u"PoserModeleSubstitutTmp"}, u"ANoCoursRef", c);
        Lier({u"TransfererElevesVersCours"}, u"ANoSource", c);
        Lier({u"TransfererElevesVersCours"}, u"ANoCible", c);
        Lier({u"EnleverDomaineSubstitut"}, u"ADeposePar", c);
        Lier({u"RemplacerRessource"}, u"ANoCours", c);
        Lier({u"SupprimerAmenagementsALaSemaine", u"CreerMaintienDeCoursAnnuleParConseil"},
             u"ANumeroCours", c);
        Lier({u"PermuterSubstituts"}, u"ANumeroSource", c);
        Lier({u"PermuterSubstituts"}, u"ANumeroCible", c);
        Lier({u"FractionnerSubstitutNumero"}, u"ACoursNormalPartieFractionnee", c);
        // Subjects, teachers, weightings, sites, modalities.
        Lier({u"ModifierMatiereSubstitut", u"ModifierMatiereSeances"}, u"AMatiere", B->XiMatiere());
        Lier({u"PoserModeleSubstitutTmp"}, u"AModeleSubstitut.NumeroMatiere", B->XiMatiere());
        Lier({u"ModifierMatiereSubstitut", u"ModifierMatiereSeances"}, u"APourProf",
             B->XiProfesseur());
        Lier({u"PoserModeleSubstitutTmp"},
             u"AModeleRCRs.ModelesProfesseur.Elements.NumeroRessource", B->XiProfesseur());
        Lier({u"PoserModeleSubstitutTmp"},
             u"APrecisionsDroitPour.ModelesProfesseur.Elements.NumeroPour", B->XiProfesseur());
        Lier({u"ModifierPonderationSubstitut"}, u"APonderation", B->XiPonderation());
        Lier({u"PoserModeleSubstitutTmp"}, u"AModeleSubstitut.NumeroPonderation",
             B->XiPonderation());
        Lier({u"PoserModeleSubstitutTmp"}, u"AModeleSubstitut.NumeroSite", B->XiSite());
        Lier({u"PoserModeleSubstitutTmp"}, u"AModeleSubstitut.NumeroModalite", B->XiModalite());
        // Resources of the relation models, rooms.
        Lier({u"PoserModeleSubstitutTmp"}, u"AModeleRCRs.ModelesGroupe.Elements.NumeroRessource",
             B->XiGroupe());
        Lier({u"PoserModeleSubstitutTmp"}, u"AModeleRCRs.ModelesClasse.Elements.NumeroRessource",
             B->XiClasse());
        Lier({u"PoserModeleSubstitutTmp"},
             u"AModeleRCRs.ModelesPartieDivision.Elements.NumeroRessource", B->XiPartieDeClasse());
        Lier({u"PoserModeleSubstitutTmp"}, u"AModeleRCRs.ModelesSalle.Elements.NumeroRessource",
             B->XiSalle());
        Lier({u"ModifierRessourceSubstitut", u"TransfererElevesVersCours"}, u"ANoSalleRemplacante",
             B->XiSalle());
        // Holders of the rights precisions.
        Lier({u"PoserModeleSubstitutTmp"},
             u"APrecisionsDroitPour.ModelesGroupeUtilisateur.Elements.NumeroPour",
             B->XiPrecisionDroit()->CopiesGroupeUtilisateur());
        Lier({u"PoserModeleSubstitutTmp"},
             u"APrecisionsDroitPour.ModelesUtilisateur.Elements.NumeroPour",
             B->XiPrecisionDroit()->CopiesUtilisateur());
        Lier({u"PoserModeleSubstitutTmp"},
             u"APrecisionsDroitPour.ModelesProfilProfesseur.Elements.NumeroPour",
             B->XiPrecisionDroit()->AutorisationsProfesseur());
        // Cancellations, absences, council sessions.
        Lier({u"SupprimerCoursDeSubstitutionEtAnnulations"},
             u"AAnnulationsEtDomaines.Elements.Numero", B->XiAnnulationCours());
        Lier({u"RemplacerRessource"}, u"ANoAbsence", B->XiAbsenceRessource());
        Lier({u"CreerMaintienDeCoursAnnuleParConseil"}, u"ASessions.Elements",
             B->XiSessionConseil());
        // Number and kind pairs.
        if (!LRessources.empty()) {
          // Here the number alone isn't enough: the kind held in another parameter picks the
          // table. LMax is the last valid index, so 5 tables give 4; an empty list would give -1,
          // which is why the block is skipped then.
          const int32_t LMax = int32_t(LRessources.size()) - 1;
          auto Paire = [&](const char16_t* m, const char16_t* n, const char16_t* g) {
            DeclarerSerialisateurNumeroEtGenreArticle(i, m, n, LMax, LRessources, g);
          };
          Paire(u"FairePlaceRessource", u"ANoRessource", u"AGenre");
          Paire(u"ReporterDesCours", u"ARessources.Elements", u"AGenreRessource");
          Paire(u"AnnulerReportEntreDeuxDates", u"ARessources.Elements", u"AGenreRessource");
          Paire(u"ModifierRessourceSubstitut", u"ANumeroRessourceRemplacee", u"AGenreRessource");
          Paire(u"ModifierRessourceSubstitut", u"ANumeroRessourceRemplacante", u"AGenreRessource");
          Paire(u"SupprimerRessourceSubstitutSeances", u"ANumeroRessource", u"AGenreRessource");
          Paire(u"RemplacerRessource", u"ANoRemplace", u"AGenreRessource");
          Paire(u"RemplacerRessource", u"ANoRemplacant", u"AGenreRessource");
        }
        // The same pairing for the cause of a cancellation, whose kind selects among LCauses. Both
        // the methods that cancel and those that undo a cancellation carry a cause.
        if (!LCauses.empty())
          for (const char16_t* m :
               {u"AnnulerCours", u"AnnulerOuSupprimer", u"AnnulerOuSupprimerSeances",
                u"DesannulerListeCours", u"DesannulerCoursSeances", u"DesannulerCours"})
            DeclarerSerialisateurNumeroEtGenreArticle(i, m, u"ANumeroCauseAnnulation",
                                                      int32_t(LCauses.size()) - 1, LCauses,
                                                      u"AGenreCauseAnnulation");
      }));
}

uint32_t TServiceSubstitutDirect::PlacesParSemaine() const {
  return FBase->ParametresGrille()->GetPlacesParSemaine();
}

// With weeks 3 to 6 requested and 3 to 4 locked in the settings, weeks 5 to 6 remain. The result
// may be empty, which callers have to handle.
TypeDomaine TServiceSubstitutDirect::DomaineNonVerrouille(const TypeDomaine& ADomaine) const {
  return ADomaine - FBase->ParametresConfiguration()->GetDomaineVerrouSemaines();
}

// Complete means that the relation table gives this substitute no weeks at all, or exactly the
// weeks of its course. ACours is the caller's copy of the record, so once the relations have been
// rewritten the answer may differ for the same copy.
bool TServiceSubstitutDirect::SubstitutComplet(uint32_t ASubstitut, const TypeCours& ACours) const {
  const TypeDomaine d = FBase->XiRelationCoursSubstitut()->DomaineDuSubstitut(ASubstitut);
  return d.EstVide() || d == ACours.DomaineCours;
}

void TServiceSubstitutDirect::PoserDomaineRelations(uint32_t ASubstitut,
                                                    const TypeDomaine& ADomaine) {
  const std::vector<uint32_t> LRelations =
      FBase->XiRelationCoursSubstitut()->ListerRelationsDuCoursSubstitut(ASubstitut);
  if (LRelations.empty()) return;
  IPtr<IServiceRelationCoursSubstitut> s = ServiceRequis<IServiceRelationCoursSubstitut>(FBase);
  // Removing the whole year and then adding ADomaine replaces the weeks whatever they were. Every
  // relation of the substitute ends up with the same domain.
  for (uint32_t r : LRelations) s->ModifierDomaine(r, substitut_direct::Annee(), ADomaine);
}

// --- The make-room lock

void TServiceSubstitutDirect::ChangerVerrouMajAnnulations(int32_t ASens, uint32_t AConnexion) {
  // Every change to the lock passes through here, from the guard as well as from the remote pair
  // of methods. Without counters the call does nothing, and MettreAJourAnnulationsPourFairePlace
  // then works at once instead of deferring.
  TCompteursVerrouillagesNebrix* LCompteurs = FBase->GetCompteursVerrouillages();
  TGestionCompteurVerrouillage* c = LCompteurs ? LCompteurs->PourMajAnnulations() : nullptr;
  if (!c) return;
  // The change applied is what the counter admits for this connection, which may differ from the
  // one asked for.
  const int32_t LDelta = c->DeltaAdmis(ASens, AConnexion);
  c->IncCompteur(LDelta, AConnexion);
  // Only a release that leaves the counter free runs the deferred work. With two nested guards,
  // the inner release merely lowers the count and the outer one handles the weeks gathered by
  // both.
  if (ASens < 0 && !c->EstVerrouille()) {
    const TypeDomaine LDiffere = LCompteurs->GetDomaineMajAnnulations();
    MettreAJourAnnulationsPourFairePlace(LDiffere);
  }
}

void TServiceSubstitutDirect::VerrouillerMajAnnulationsPourFairePlace() {
  // A remote caller's share is the request's connection's.
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  ChangerVerrouMajAnnulations(+1, g ? uint32_t(g->GetIdentConnexion()) : 0);
}

void TServiceSubstitutDirect::DeverrouillerMajAnnulationsPourFairePlace() {
  // Has to find the same connection as the locking call, so that the release is charged to the
  // share that was raised. Without a user manager both sides use 0.
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  ChangerVerrouMajAnnulations(-1, g ? uint32_t(g->GetIdentConnexion()) : 0);
}

// While the lock is held the weeks are only added to the pending domain; otherwise the
// cancellations are handled at once. Callers can therefore report weeks in the middle of an
// operation, when the courses are not yet in their final state. An empty domain is ignored.
void TServiceSubstitutDirect::MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) {
  if (ADomaine.EstVide()) return;
  TCompteursVerrouillagesNebrix* LCompteurs = FBase->GetCompteursVerrouillages();
  if (LCompteurs && LCompteurs->PourMajAnnulations()->EstVerrouille()) {
    LCompteurs->AjouterDomaineMajAnnulations(ADomaine);
    return;
  }
  RetirerAnnulationsPourFairePlace(ADomaine);
}

// --- ModifierDomaineSubstitut

void TServiceSubstitutDirect::ModifierDomaineSubstitut(uint32_t ANoSubstitut,
                                                       const TypeDomaine& ADomaine) {
  using namespace substitut_direct;
  TXiCours* t = FBase->XiCours();
  // Everything that can be refused is checked before the transaction opens. An empty domain is an
  // error here: taking away the last weeks is a deletion, which EnleverDomaine sends to
  // SupprimerSubstitut.
  TCustomXi::VerifierArticleExiste(t, ANoSubstitut, false);
  TypeCours c;
  LireCours(ANoSubstitut, c);
  if (!StatutSubstitut(c.StatutCours)) throw EArgumentInvalide(Charger(RS_ModifierCoursNormal));
  if (ADomaine.EstVide()) throw EArgumentInvalide(Charger(RS_DomaineImpossible));
  const TypeDomaine LAncien = c.DomaineCours;
  // Going from weeks 1-6 to 3-8, LEnleve is 1-2 and LAjoute is 7-8. The related records below are
  // moved by these two differences, so the old domain must be read before c is overwritten.
  const TypeDomaine LEnleve = LAncien - ADomaine;
  const TypeDomaine LAjoute = ADomaine - LAncien;
  const bool LHistorique = c.StatutCours == TypeStatutCours::EnseignementHistorique;
  c.DomaineCours = ADomaine;
  c.DomainePotentiel = ADomaine;
  TTransactionService LTransaction(*this);
  if (!LEnleve.EstVide()) {
    std::vector<uint32_t> LDetaches;
    // Done while the course still holds the weeks being removed, before DoModifierCours takes them
    // away.
    Requis<IServiceCahierDeTexte>(FBase)->DetacherCDTsDuCours(ANoSubstitut, LEnleve, LDetaches);
  }
  DoModifierCours(ANoSubstitut, c);
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  for (uint32_t r : tr->ListerRelationsDuCours(ANoSubstitut)) {
    TypeRelationCoursRessource x = tr->Article(r);
    // Each resource gets the full new domain, even if it covered only part of the old one; a
    // substitute's resources hold for all its weeks.
    x.DomaineRelation = ADomaine;
    DoModifierRelationCoursRessource(r, x);
  }
  // Every relation that covered exactly the old weeks follows them, whatever
  // their number; one that covered part of them stays.
  TXiRelationCoursSubstitut* ts = FBase->XiRelationCoursSubstitut();
  std::vector<uint32_t> LSuivent;
  // Compared with the old domain, so relations that a caller has already rewritten, as
  // EnleverDomaine does, are left alone.
  for (uint32_t r : ts->ListerRelationsDuCoursSubstitut(ANoSubstitut))
    if (ts->Article(r).Domaine == LAncien) LSuivent.push_back(r);
  if (!LSuivent.empty()) {
    IPtr<IServiceRelationCoursSubstitut> s = ServiceRequis<IServiceRelationCoursSubstitut>(FBase);
    for (uint32_t r : LSuivent) s->ModifierDomaine(r, LEnleve, LAjoute);
  }
  // A historical substitute can itself have substitutes and cancellations, like a normal course.
  // Those over the removed weeks would otherwise point at weeks the course no longer has.
  if (LHistorique && !LEnleve.EstVide()) {
    EnleverSubstitutsDuCours(ANoSubstitut, LEnleve);
    TXiAnnulationCours* ta = FBase->XiAnnulationCours();
    const std::vector<uint32_t> LAnnulations = ta->ListerAnnulationsDuCours(ANoSubstitut);
    if (!LAnnulations.empty()) {
      IPtr<IServiceAnnulationCoursDirect> a = Requis<IServiceAnnulationCoursDirect>(FBase);
      // The numbers were listed beforehand, so each is checked again in case an earlier step
      // deleted it. The empty last argument means that weeks are only taken away, none added.
      for (uint32_t n : LAnnulations)
        if (ta->ArticleExiste(n)) a->ModifierDomaine(n, LEnleve, TypeDomaine());
    }
  }
  // Comes after the course has its new weeks, because the correction is asked for by course number
  // alone.
  Requis<IServiceMemoCours>(FBase)->CorrigerDomainesPourCours(ANoSubstitut);
  if (!LEnleve.EstVide()) {
    TXiRelationCoursEtiquette* te = FBase->XiRelationCoursEtiquette();
    std::vector<uint32_t> LEtiquettes;
    // Labels are looked up week by week, so only those attached to a removed week are collected;
    // the ones on remaining weeks stay.
    for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w)
      if (LEnleve.Contient(w))
        if (const uint32_t e = te->RelationDuCoursEnSemaine(ANoSubstitut, w))
          LEtiquettes.push_back(e);
    if (!LEtiquettes.empty())
      Requis<IServiceRelationCoursEtiquette>(FBase)->SupprimerTableau(LEtiquettes,
                                                                      OOT_AnnulerSiErreur);
  }
  LTransaction.Terminer();
}

// The relation service's removal of a course's substitutes, forcing locked
// weeks as the server's own work: its remote form is an administrator's,
// and this one runs inside a modifying user's request.
void TServiceSubstitutDirect::EnleverSubstitutsDuCours(uint32_t ACours,
                                                       const TypeDomaine& ADomaine) {
  TXiRelationCoursSubstitut* t = FBase->XiRelationCoursSubstitut();
  TXiCours* c = FBase->XiCours();
  for (uint32_t n : t->ListerRelationsDuCoursNormal(ACours)) {
    // Looked up again on each turn, since removing one substitute may delete relations that are
    // still in the list. Historical substitutes are left alone, which also bounds the recursion:
    // EnleverDomaine may come back through ModifierDomaineSubstitut, but that one calls this
    // method only for historical courses.
    const TypeRelationCoursSubstitut* r = t->TrouverArticle(n);
    if (!r || c->GetStatutCours(r->NumeroCoursSubstitut) == TypeStatutCours::EnseignementHistorique)
      continue;
    const uint32_t LSubstitut = r->NumeroCoursSubstitut;
    TypeDomaine d;
    // When removing weeks 3-6, a relation over 3-4 is wholly covered, so the substitute loses its
    // entire year and is deleted. A relation over 3-8 loses only weeks 3-6, and one over 9-10 is
    // passed over.
    if ((r->Domaine - ADomaine).EstVide())
      d = substitut_direct::Annee();
    else if (!r->Domaine.EstDisjoint(ADomaine))
      d = ADomaine;
    else
      continue;
    if (c->ArticleExiste(LSubstitut))
      EnleverDomaine(LSubstitut, d, 0, cForcerSemainesMemeVerrouillees);
  }
}

// --- EnleverDomaineSubstitut

TypeDomaine TServiceSubstitutDirect::EnleverDomaineSubstitut(uint32_t ANoSubstitut,
                                                             const TypeDomaine& ADomaine,
                                                             uint32_t ADeposePar,
                                                             const TypeForcageSubstitut& AForcer) {
  // Entry for outside callers, with the extra check on the forcing argument. The class's own code
  // calls EnleverDomaine directly, since it forces locked weeks on behalf of an operation already
  // accepted.
  substitut_direct::ControlerForcage(AForcer);
  ControlerArgumentsReserves(AForcer);
  return EnleverDomaine(ANoSubstitut, ADomaine, ADeposePar, AForcer);
}

TypeDomaine TServiceSubstitutDirect::EnleverDomaine(uint32_t ANoSubstitut,
                                                    const TypeDomaine& ADomaine,
                                                    uint32_t ADeposePar,
                                                    TypeForcageSubstitut AForcer) {
  using namespace substitut_direct;
  ControlerForcage(AForcer);
  // Without forcing, locked weeks are silently dropped from the request rather than refused. If
  // all of them are locked, the method returns before it even checks that the course exists.
  const TypeDomaine LAEnlever =
      AForcer == cForcerSemainesMemeVerrouillees ? ADomaine : DomaineNonVerrouille(ADomaine);
  if (LAEnlever.EstVide()) return {};
  TCustomXi::VerifierArticleExiste(FBase->XiCours(), ANoSubstitut, false);
  if (ADeposePar) TCustomXi::VerifierArticleExiste(FBase->XiCours(), ADeposePar, false);
  TypeCours c;
  LireCours(ANoSubstitut, c);
  if (!StatutSubstitut(c.StatutCours)) throw EArgumentInvalide(Charger(RS_SeulementSubstitut));
  const TypeDomaine LReste = c.DomaineCours - LAEnlever;
  // No week left means deletion. The empty result is the same as when there was nothing to remove,
  // so a caller that has to tell them apart must check whether the course still exists.
  if (LReste.EstVide()) {
    SupprimerSubstitut(ANoSubstitut, ADeposePar, false);
    return {};
  }
  TTransactionService LTransaction(*this);
  TypeDomaine LResultat;
  {
    TVerrouMajAnnulations LVerrou(this);
    // Must come before ModifierDomaineSubstitut: completeness is judged against the old weeks in
    // c, and that method moves relations itself, after which the comparison would no longer hold.
    if (SubstitutComplet(ANoSubstitut, c)) PoserDomaineRelations(ANoSubstitut, LReste);
    ModifierDomaineSubstitut(ANoSubstitut, LReste);
    // The lock is held, so this only records the weeks; the update runs at Liberer, once the
    // course has its new domain, unless an outer holder keeps the lock.
    MettreAJourAnnulationsPourFairePlace(LAEnlever);
    // Only weeks the course really had. For a course on 1-6 asked to lose 5-9, LReste is 1-4 and
    // the result is 5-6.
    LResultat = c.DomaineCours - LReste;
    LVerrou.Liberer();
  }
  LTransaction.Terminer();
  return LResultat;
}

// --- SupprimerSubstitut

void TServiceSubstitutDirect::SupprimerSubstitut(uint32_t ASubstitut, uint32_t ADeposePar,
                                                 bool APourCompactage) {
  using namespace substitut_direct;
  // Read before anything is deleted; the weeks are still needed afterwards to update the
  // cancellations.
  TypeCours c;
  LireCours(ASubstitut, c);
  TTransactionService LTransaction(*this);
  {
    TVerrouMajAnnulations LVerrou(this);
    const TypeDomaine LSemaines = c.DomaineCours;
    // Listeners are told only about substitutes placed in the grid, and before the deletion, while
    // the course can still be read. A local number means nothing outside this session's temporary
    // records, so it is passed on as 0, the value for no replacing course.
    if (FBase->XiCours()->PlaceReelle(c) < PlacesParSemaine())
      if (TGestionnaireInvocateursMultiplesCS* g = FBase->GestionnaireInvocateurs())
        GetInvocateurAvantSuppressionSubstitutPar(*g)->GetInvocateur()(
            ASubstitut, EstNumeroLocal(ADeposePar) ? 0 : ADeposePar);
    // Locked courses may be deleted here; the locked weeks were dealt with earlier, by
    // EnleverDomaine's forcing argument. Compaction is flagged separately so that the course
    // service can tell a merge from a real removal.
    TypeOptionsSuppressionCours o{cAutoriserSuppressionVerrouilles};
    if (APourCompactage) o.Inclure(cPourCompactage);
    const TypeRefus LRefus =
        ServiceRequis<IServiceCours>(FBase)->SupprimerCours(DateEffetVide(), ASubstitut, o);
    // A refusal comes back as a value, not as an exception. Turning it into one stops the caller's
    // work too: without it, compaction would go on to extend a substitute over weeks the other
    // still occupies.
    if (!LRefus.EstVide())
      throw EOperationNonApplicable(Format(RS_SuppressionRefusee, {int64_t(ASubstitut)}));
    MettreAJourAnnulationsPourFairePlace(LSemaines);
    LVerrou.Liberer();
  }
  LTransaction.Terminer();
}

// --- FractionnerSubstitutNumero

uint32_t TServiceSubstitutDirect::FractionnerSubstitutNumero(
    uint32_t ANoSubstitut, const TypeDomaine& ADomaineInchange,
    uint32_t ACoursNormalPartieFractionnee) {
  using namespace substitut_direct;
  // The new course receives ADomaineInchange and ANoSubstitut keeps the rest. Splitting weeks 1-6
  // with 1-2 passed creates a course on 1-2 and leaves 3-6 on the original.
  if (ADomaineInchange.EstVide()) throw EArgumentInvalide(Charger(RS_FractionnementResidu));
  TypeCours c;
  LireCours(ANoSubstitut, c);
  if (!StatutSubstitut(c.StatutCours)) throw EArgumentInvalide(Charger(RS_PasUnSubstitut));
  // The part must be a strict subset of the course's weeks. For a course on 1-6, passing 5-8 is
  // refused because 7-8 lie outside, and passing 1-6 is refused because nothing would be left.
  if (!(ADomaineInchange - c.DomaineCours).EstVide() || ADomaineInchange == c.DomaineCours)
    throw EArgumentInvalide(Charger(RS_FractionnementDomaine));
  if (c.Place >= PlacesParSemaine() || EstNumeroLocal(ANoSubstitut))
    throw EArgumentInvalide(Charger(RS_FractionnementLocal));
  if (ACoursNormalPartieFractionnee)
    TCustomXi::VerifierArticleExiste(FBase->XiCours(), ACoursNormalPartieFractionnee, false);
  TTransactionService LTransaction(*this);
  TypeCours LCopie = c;
  LCopie.DomaineCours = ADomaineInchange;
  LCopie.DomainePotentiel = ADomaineInchange;
  const uint32_t LNouveau = DoCreerCours(LCopie);
  // Zero means that no course was created; the original is left untouched and the caller gets the
  // 0.
  if (LNouveau == 0) {
    LTransaction.Terminer();
    return 0;
  }
  // The resources over the unchanged weeks.
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  const uint32_t LAlternanceVide = FBase->XiAlternance()->GetNumeroStd(OCA_Vide);
  for (uint32_t r : tr->ListerRelationsDuCours(ANoSubstitut)) {
    TypeRelationCoursRessource x = tr->Article(r);
    // Relations that share no week with the split part are not copied. The others are copied over
    // the whole part, since a substitute's resources cover all its weeks.
    if (x.DomaineRelation.EstDisjoint(ADomaineInchange)) continue;
    x.NumeroCours = LNouveau;
    x.DomaineRelation = ADomaineInchange;
    if (LAlternanceVide) x.NumeroAlternance = LAlternanceVide;
    DoCreerRelationCoursRessource(x);
  }
  // The attached data is gathered from the original and moved to the new course before the
  // original loses these weeks in EnleverDomaine; in the reverse order there would be nothing left
  // to carry over. Locked weeks are forced because the weeks are only changing course.
  TInfosTransfertCours LInfos(FBase, ACoursNormalPartieFractionnee);
  LInfos.AjouterInfos(ANoSubstitut, ADomaineInchange, true, 0);
  LInfos.EffectuerTransfert(LNouveau, ADomaineInchange);
  EnleverDomaine(ANoSubstitut, ADomaineInchange, 0, cForcerSemainesMemeVerrouillees);
  // A historical course gets no link to a normal one. For the others, the original's links can
  // still be read at this point, because the strict subset check guarantees that it kept at least
  // one week and was not deleted.
  if (c.StatutCours != TypeStatutCours::EnseignementHistorique) {
    std::vector<uint32_t> LNormaux;
    if (ACoursNormalPartieFractionnee)
      LNormaux.push_back(ACoursNormalPartieFractionnee);
    else
      LNormaux = FBase->XiRelationCoursSubstitut()->CoursNormauxDuSubstitut(ANoSubstitut);
    if (!LNormaux.empty()) {
      IPtr<IServiceRelationCoursSubstitut> s = ServiceRequis<IServiceRelationCoursSubstitut>(FBase);
      for (uint32_t n : LNormaux) {
        uint32_t LCree = 0;
        s->Creer(n, LNouveau, ADomaineInchange, LCree);
      }
    }
  }
  LTransaction.Terminer();
  return LNouveau;
}

// --- Compaction

bool TServiceSubstitutDirect::SubstitutsCompactables(const TypeCours& AA,
                                                     const TRessourcesCompactage& ARessourcesA,
                                                     uint32_t AB, const TypeCours& ARecordB,
                                                     uint32_t APlace, uint32_t ADuree) const {
  // The cheap field comparisons run first, and the resources, which need a walk through the
  // relations, come last. Weeks are not compared here; CompacterAvecIndex checks that they are
  // disjoint.
  TXiCours* t = FBase->XiCours();
  if (ARecordB.NumeroMatiere != AA.NumeroMatiere) return false;
  const uint32_t LPlaceB = t->PlaceReelle(ARecordB);
  // AB may match either AA's own effective place or APlace, and likewise for the duration, which
  // lets a caller test a place or length that AA doesn't have yet.
  if (LPlaceB != t->PlaceReelle(AA) && LPlaceB != APlace) return false;
  if (ARecordB.Duree != AA.Duree && ARecordB.Duree != ADuree) return false;
  if (ARecordB.StatutCours != AA.StatutCours) return false;
  if (!SubstitutComplet(AB, ARecordB)) return false;
  if (ARecordB.NumeroPonderation != AA.NumeroPonderation ||
      ARecordB.CoEnseignement != AA.CoEnseignement)
    return false;
  return TRessourcesCompactage::DuCours(FBase, AB, ARecordB) == ARessourcesA;
}

// A single compaction runs without an index, so a substitute without normal course is compared
// with all the others of its kind.
void TServiceSubstitutDirect::CompacterSubstitut(uint32_t ANoSubstitut) {
  CompacterAvecIndex(ANoSubstitut, nullptr);
}

namespace substitut_direct {
namespace {

// The substitutes that ASubstitut (ARecord) may merge with: its normal
// course's substitutes, or without one the substitutes without a normal
// course (through the index when there is one).
std::vector<uint32_t> CandidatsCompactage(TBaseXiSco* ABase, uint32_t ASubstitut,
                                          const TypeCours& ARecord, uint32_t ANormal,
                                          const TRessourcesCompactage& ARessources,
                                          TIndexSubstitutsSansNormal* AIndex) {
  TXiRelationCoursSubstitut* LSubstitutions = ABase->XiRelationCoursSubstitut();
  std::vector<uint32_t> LCandidats;
  if (ANormal) {
    LCandidats = LSubstitutions->SubstitutsDuCours(ANormal);
  } else if (AIndex) {
    if (const std::vector<uint32_t>* LIndexes = AIndex->Candidats(
            TIndexSubstitutsSansNormal::Cle(ABase, ASubstitut, ARecord, ARessources)))
      LCandidats = *LIndexes;
  } else {
    // Slow path, walking every substitute. It lists the same four statuses that
    // CompacterTousSubstituts uses to fill the index; the two lists have to stay alike.
    std::vector<uint32_t> LStatuts;
    ABase->XiCours()->ListerCoursDeStatuts(
        TypeStatutsCours{
            TypeStatutCours::EnseignementRemplacement, TypeStatutCours::EnseignementAnnule,
            TypeStatutCours::EnseignementPermanence, TypeStatutCours::EnseignementHistorique},
        LStatuts);
    for (uint32_t s : LStatuts)
      if (LSubstitutions->ListerRelationsDuCoursSubstitut(s).empty()) LCandidats.push_back(s);
  }
  return LCandidats;
}

}  // namespace
}  // namespace substitut_direct

void TServiceSubstitutDirect::CompacterAvecIndex(uint32_t ANoSubstitut,
                                                 TIndexSubstitutsSansNormal* AIndex) {
  using namespace substitut_direct;
  TCompteursVerrouillagesNebrix* LCompteurs = FBase->GetCompteursVerrouillages();
  // Returns quietly, with no error, while compaction is suspended. The merge loop below raises
  // this very counter, so edits it triggers can't start a second compaction on the same courses.
  if (LCompteurs && LCompteurs->PourCompactageCours()->EstVerrouille()) return;
  TXiCours* LTable = FBase->XiCours();
  TCustomXi::VerifierArticleExiste(LTable, ANoSubstitut, false);
  TypeCours LRecord;
  LireCours(ANoSubstitut, LRecord);
  if (!StatutSubstitut(LRecord.StatutCours)) throw EArgumentInvalide(UString());
  // Temporary substitutes are never merged, nor those whose links cover only part of their weeks,
  // since the merge gives every link the full domain.
  if (EstNumeroLocal(ANoSubstitut) || !SubstitutComplet(ANoSubstitut, LRecord)) return;
  TXiRelationCoursSubstitut* LSubstitutions = FBase->XiRelationCoursSubstitut();
  const std::vector<uint32_t> LNormaux = LSubstitutions->CoursNormauxDuSubstitut(ANoSubstitut);
  // A substitute tied to several normal courses is left as it is. Below, LNormal is the single
  // normal course, or 0 when there is none.
  if (LNormaux.size() >= 2) return;
  const uint32_t LNormal = LNormaux.empty() ? 0 : LNormaux[0];
  const TRessourcesCompactage LRessources =
      TRessourcesCompactage::DuCours(FBase, ANoSubstitut, LRecord);
  const std::vector<uint32_t> LCandidats =
      CandidatsCompactage(FBase, ANoSubstitut, LRecord, LNormal, LRessources, AIndex);
  if (LCandidats.empty()) return;

  TTransactionService LTransaction(*this);
  {
    TSuspensionCompactageSubstitut LSuspension(FBase);
    TVerrouMajAnnulations LVerrou(this);
    // Grows with each merge, and the next candidate is tested against the total. Starting from
    // 1-2, a candidate on 3-4 is taken (now 1-4), one on 4-5 is then refused for sharing week 4,
    // and one on 6 is taken. The result can therefore depend on the candidates' order.
    TypeDomaine LSemaines = LRecord.DomaineCours;
    TInfosTransfertCours LInfos(FBase);
    TInfosTransfertCours LInfosNormal(FBase);
    TRequetesPrecisionDroit* LPrecisions = FBase->RequetesPrecisionDroit();
    bool LFusion = false;
    for (uint32_t s : LCandidats) {
      if (s == ANoSubstitut) continue;
      // A candidate may have been deleted by an earlier merge, as neither the list nor the index
      // is refreshed. The record is then copied, because SupprimerSubstitut destroys the one that
      // the pointer leads to.
      const TypeCours* LTrouve = LTable->TrouverArticle(s);
      if (!LTrouve || EstNumeroLocal(s)) continue;
      const TypeCours LCandidat = *LTrouve;
      if (!StatutSubstitut(LCandidat.StatutCours)) continue;
      if (!LNormal && !LSubstitutions->ListerRelationsDuCoursSubstitut(s).empty()) continue;
      if (!SubstitutsCompactables(LRecord, LRessources, s, LCandidat)) continue;
      if (!LCandidat.DomaineCours.EstDisjoint(LSemaines)) continue;
      // Differing rights keep two substitutes apart even if all else matches, as a merged course
      // could only carry one set.
      if (LPrecisions && !LPrecisions->MemesPrecisionsCours(ANoSubstitut, s)) continue;
      LSemaines = LSemaines + LCandidat.DomaineCours;
      // Data of the candidate, and of the normal course for the candidate's weeks, is collected
      // before the deletion that would take it away. It is given to the merged course only after
      // the loop, once that course covers all the weeks.
      LInfos.AjouterInfos(s, LCandidat.DomaineCours, true, 0);
      if (LNormal) LInfosNormal.AjouterInfos(LNormal, LCandidat.DomaineCours, false, s);
      SupprimerSubstitut(s, ANoSubstitut, true);
      LFusion = true;
    }
    // Candidates without any week add nothing, so the domain can be unchanged even after a merge;
    // the rewrite is then skipped.
    if (LFusion && LSemaines != LRecord.DomaineCours) {
      ModifierDomaineSubstitut(ANoSubstitut, LSemaines);
      // ModifierDomaineSubstitut moves only the links that covered exactly the old weeks; this
      // brings all of them to the merged domain.
      PoserDomaineRelations(ANoSubstitut, LSemaines);
      LInfos.EffectuerTransfert(ANoSubstitut, LSemaines);
      if (LNormal) LInfosNormal.EffectuerTransfert(ANoSubstitut, LSemaines);
      Requis<IServiceMemoCours>(FBase)->CorrigerDomainesPourCours(ANoSubstitut);
    }
    // Releases the cancellation lock while compaction is still suspended, so the deferred update
    // can't set off another one. The suspension ends with the block.
    LVerrou.Liberer();
  }
  LTransaction.Terminer();
}

void TServiceSubstitutDirect::CompacterTousSubstituts(bool ASeulementLiesANormaux) {
  TXiCours* t = FBase->XiCours();
  TXiRelationCoursSubstitut* ts = FBase->XiRelationCoursSubstitut();
  std::vector<uint32_t> LListe;
  // The short form takes only substitutes listed in the link table; the full form takes all of
  // them, including those without normal course.
  if (ASeulementLiesANormaux) {
    LListe = ts->TousLesSubstituts();
  } else {
    t->ListerCoursDeStatuts(TypeStatutsCours{TypeStatutCours::EnseignementRemplacement,
                                             TypeStatutCours::EnseignementAnnule,
                                             TypeStatutCours::EnseignementPermanence,
                                             TypeStatutCours::EnseignementHistorique},
                            LListe);
  }
  // The substitutes without normal course indexed once, for every turn.
  TIndexSubstitutsSansNormal LIndex;
  // Built once and not updated during the run. It stays usable because weeks are not in the key
  // and CompacterAvecIndex checks each number it gets from it. Local substitutes are left out, as
  // they are never merged.
  for (uint32_t s : LListe) {
    if (EstNumeroLocal(s) || !ts->ListerRelationsDuCoursSubstitut(s).empty()) continue;
    const TypeCours* c = t->TrouverArticle(s);
    if (!c || !StatutSubstitut(c->StatutCours)) continue;
    LIndex.Ajouter(
        TIndexSubstitutsSansNormal::Cle(FBase, s, *c, TRessourcesCompactage::DuCours(FBase, s, *c)),
        s);
  }
  // One transaction surrounds the whole run, so a failure on one substitute means that Terminer is
  // not reached for the others either.
  TTransactionService LTransaction(*this);
  for (uint32_t s : LListe)
    if (t->ArticleExiste(s)) CompacterAvecIndex(s, &LIndex);
  LTransaction.Terminer();
}

// --- Rights precisions

std::vector<uint32_t> TServiceSubstitutDirect::CopierPrecisionsDroit(uint32_t ASource,
                                                                     uint32_t ACible, bool ALocal) {
  // Returns the numbers of the copies in the order of the source's precisions, or an empty list
  // when it has none. ALocal is trusted as given; it isn't deduced from ACible, so the caller must
  // make the two agree.
  TXiPrecisionDroit* t = FBase->XiPrecisionDroit();
  std::vector<uint32_t> LCrees;
  const std::vector<uint32_t> LSource = t->ListerParCours(ASource);
  if (LSource.empty()) return LCrees;
  // The precisions service has no creation: a placed course's precisions
  // are written into their table (checked and journalled), a local
  // course's without journal.
  for (uint32_t n : LSource) {
    TypePrecisionDroit p = t->Article(n);
    // The copy must not keep the source's identity, or it would stand for the existing precision;
    // only the course it applies to changes, and the holder and the rights stay as they were.
    p.Ident = 0;
    p.Sur.Genre = GPDS_Cours;
    p.Sur.NumeroSur = ACible;
    LCrees.push_back(ALocal ? t->CreerArticleLocal(&p) : t->CreerArticle(p));
  }
  return LCrees;
}

TS_INSCRIRE_SERVICE(TServiceSubstitutDirect);

}  // namespace tessaron
