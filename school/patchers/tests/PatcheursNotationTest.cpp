// The grading and competence routines of the school patcher list, run one
// by one on a small school base against services and queries of the tests'
// own: the services journal each call (and apply the few changes a later
// step reads), fail the calls they are told to, and the report is read as a
// tree under the list's root.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/ServicesInscrits.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/grading/ServiceSco_Competence.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_EnseignementLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/grading/ServiceSco_PeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationExamenScolaireMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationPalierPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Filiere.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"
#include "school/patchers/RequetesNotationPatcheurs.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace patcheurs_notation_essai {

// Writes a number in the form the journal lines use. The parameter is uint32_t, so flags,
// enumerators and signed ranks are converted on the way in: true gives "1", and a rank of -1 would
// give "4294967295". Expected lines are built with the same function, which keeps both sides of a
// comparison in one format.
std::string S(uint32_t n) {
  return std::to_string(n);
}
// The cast drops the fraction of the day, so two moments of the same positive date compare equal
// in the journal: 45000.75 is written as "45000". A difference in time of day does not show in the
// calls.
std::string D(TDateTime d) {
  return std::to_string(static_cast<int64_t>(d.Valeur));
}

// What the services were asked, and the calls told to fail.
struct TJournal {
  // Calls in the order they came, refused ones included. Executer empties this list before it runs
  // a routine, so it covers one run at a time.
  std::vector<std::string> Appels;
  // Whole call texts, arguments included, that must be refused. Executer leaves the set alone, so
  // an entry stays in force for later runs of the same test until the test clears it; it has no
  // effect on a routine whose call texts differ.
  std::set<std::string> Echecs;
  // The call is recorded before the refusal is decided, so a test can see that a refused call was
  // attempted. Methods that also write to the base call this first: when it throws, their write is
  // skipped and the base keeps its former state.
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echecs.contains(AAppel)) throw Exception(u"refusé");
  }
};

// Every service the routines call, in one object.
class TServicesNotationEssai : public TObjetInterfacable,
                               public TNonApplicable_IServiceBulletin,
                               public TNonApplicable_IServiceCompetence,
                               public TNonApplicable_IServiceCorrespondanceLivretScolaire,
                               public virtual IServiceEnseignementLivretScolaire,
                               public TNonApplicable_IServiceFiliere,
                               public TNonApplicable_IServiceInfosBrevetEleve,
                               public TNonApplicable_IServicePeriodeNotation,
                               public TNonApplicable_IServiceRelationClasseMatiere,
                               public TNonApplicable_IServiceRelationElevePilierDeCompetence,
                               public TNonApplicable_IServiceRelationExamenScolaireMetaMatiere,
                               public TNonApplicable_IServiceRelationPalierPilierDeCompetence,
                               public TNonApplicable_IServiceRelationPeriodeNotationService,
                               public TNonApplicable_IServiceService,
                               public TNonApplicable_IServiceSousItem {
 public:
  TS_CLASSE(TServicesNotationEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceBulletin, IServiceCompetence, IServiceCorrespondanceLivretScolaire,
                IServiceEnseignementLivretScolaire, IServiceFiliere, IServiceInfosBrevetEleve,
                IServicePeriodeNotation, IServiceRelationClasseMatiere,
                IServiceRelationElevePilierDeCompetence, IServiceRelationExamenScolaireMetaMatiere,
                IServiceRelationPalierPilierDeCompetence, IServiceRelationPeriodeNotationService,
                IServiceService, IServiceSousItem)
  TServicesNotationEssai(TBaseXiSco* ABase, TJournal* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  // The relations' creation is not called here.
  using TNonApplicable_IServiceRelationPeriodeNotationService::Creer;

  // The result the array operations hand back.
  IPtr<IResultat> ResultatTableau;

  // The streams' operations of the same names as those below stay theirs.
  using TNonApplicable_IServiceBulletin::Creer;
  using TNonApplicable_IServiceBulletin::CreerSurModele;
  using TNonApplicable_IServiceCorrespondanceLivretScolaire::Creer;
  using TNonApplicable_IServiceFiliere::Creer;
  using TNonApplicable_IServiceFiliere::CreerSurModele;
  using TNonApplicable_IServiceInfosBrevetEleve::CreerSurModele;
  using TNonApplicable_IServicePeriodeNotation::Creer;
  using TNonApplicable_IServiceRelationClasseMatiere::Creer;
  using TNonApplicable_IServiceRelationClasseMatiere::CreerSurModele;
  using TNonApplicable_IServiceRelationExamenScolaireMetaMatiere::CreerSurModele;
  using TNonApplicable_IServiceRelationExamenScolaireMetaMatiere::Modifier;
  using TNonApplicable_IServiceRelationPeriodeNotationService::CreerSurModele;
  using TNonApplicable_IServiceRelationPeriodeNotationService::Modifier;
  using TNonApplicable_IServiceService::Creer;
  using TNonApplicable_IServiceService::Modifier;

  // Only the number of general appreciations is journaled, the field the limiting routine changes.
  // The base row is not rewritten, so the layout still holds its former count after the run.
  void Modifier(uint32_t n, TypeBulletin& b) override {
    J->Noter("Bulletin.Modifier " + S(n) + " " + S(b.NombreAppreciationsGenerales));
  }
  void ModifierNumeroEntete(uint32_t n, uint32_t e) override {
    J->Noter("Bulletin.ModifierNumeroEntete " + S(n) + " " + S(e));
  }
  void Creer(uint32_t e, int32_t o, const UString& l, const UString& id, bool a,
             uint32_t& c) override {
    J->Noter("Competence.Creer " + S(e) + " " + S(o) + " " + VersUtf8(l) + " " + VersUtf8(id) +
             " " + S(a));
    // Reached only if the call was not refused; otherwise the caller's number is left as it was.
    // No row is created behind the number handed back, so a routine run again would still find the
    // competence absent.
    c = 900;
  }
  void ModifierSurModele(uint32_t n, TypeCompetence& c) override {
    J->Noter("Competence.ModifierSurModele " + S(n) + " " + VersUtf8(c.IdLPC));
  }
  void CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(
      uint32_t f, uint32_t c, std::span<const uint32_t> m) override {
    // The stream and class come first, then one number per meta-subject in the order received,
    // with repeats kept. For stream 1, class 2 and the list 7, 7, 9 the line is
    // "Correspondance.Creer 1 2 7 7 9".
    std::string s = "Correspondance.Creer " + S(f) + " " + S(c);
    for (uint32_t x : m) s += " " + S(x);
    J->Noter(s);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau& o) override {
    // The options are written after the list so that a test can tell a deletion that goes on after
    // an error from one that cancels. The result returned is whatever the test last put in
    // ResultatTableau, possibly null.
    J->Noter("Correspondance.SupprimerTableau " + Liste(l) + " " + S(o));
    return ResultatTableau;
  }
  void DeplacerVersGenreEnseignementEtRangAffichage(uint32_t n, const TypeGenreEnseignement& g,
                                                    int32_t r) override {
    J->Noter("Enseignement.Deplacer " + S(n) + " " + S(g) + " " + S(r));
  }
  // Accepts the call without journaling it or setting the output number. A routine that began to
  // use this operation would leave no trace in Appels.
  void Creer(uint32_t, uint32_t, const TypeGenreEnseignement&, int32_t, uint32_t&) override {}
  void Modifier(uint32_t n, TypeFiliere& f) override {
    J->Noter("Filiere.Modifier " + S(n) + " " + S(f.OrigineCreation));
  }
  void ModifierLibelleCourt(uint32_t n, const UString& l) override {
    // The label is left out of the journal line; tests read it back from the stream's row, which
    // is why this method writes to the base. Because the line is noted first, a refused stream
    // keeps its old label.
    J->Noter("Filiere.ModifierLibelleCourt " + S(n));
    // The whole row is read, one field replaced and the row written back, so the stream's origin,
    // kind and other fields survive the change.
    TypeFiliere f = B->XiFiliere()->Article(n);
    f.LibelleCourt = l;
    B->XiFiliere()->Modifier(n, f);
  }
  void Creer(uint32_t e, uint32_t p, uint32_t r, uint32_t& c) override {
    J->Noter("InfosBrevet.Creer " + S(e) + " " + S(p) + " " + S(r));
    c = 900;
  }
  void Modifier(uint32_t n, TypePeriodeNotation& p) override {
    // The kind is set apart by a space and the two sub-fields follow with nothing between them:
    // kind 1, trimester value 2 and semester value 0 give "120". This works because the values
    // used in these tests have one digit each.
    const TypePeriodeDeNotation& i = p.InfosPeriodeNotation;
    J->Noter("Periode.Modifier " + S(n) + " " + S(uint8_t(i.GenreNotation)) +
             S(uint8_t(i.NotationTrimestrielle)) + S(uint8_t(i.NotationSemestrielle)));
  }
  void NormaliserPoids() override { J->Noter("RelationClasseMatiere.NormaliserPoids"); }
  void Construire(uint32_t, std::span<const uint32_t>) override {
    J->Noter("RelationClasseMatiere.Construire");
  }
  void Creer(uint32_t e, uint32_t p, uint32_t a, uint32_t s, uint32_t& c) override {
    J->Noter("ElevePilier.Creer " + S(e) + " " + S(p) + " " + S(a) + " " + S(s));
    // As with the other creations in this class that return a number, nothing is written to the
    // base. A routine that must not create the same relation twice therefore cannot rely here on
    // finding the first one in the table.
    c = 900;
  }
  void Supprimer(uint32_t n, bool d) override {
    J->Noter("ElevePilier.Supprimer " + S(n) + " " + S(d));
  }
  void AjouterLVESurChangementStickerLVE(uint32_t, bool, bool) override {}
  // The grading services' and the pupils' pillars' deletions, noted alike.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l, bool d,
                                   const TypeOptionOperationTableau& o) override {
    // One override answers for both interfaces because their signatures agree, so the label cannot
    // say which was called; the list of numbers and the routine being run tell them apart. The
    // flag d is written last, after the options, although it comes before them in the parameters.
    J->Noter("Tableau.SupprimerTableau " + Liste(l) + " " + S(o) + " " + S(d));
    return ResultatTableau;
  }
  void ModifierParametrageParDefautDesNonPersonnalises() override {}
  void Supprimer(uint32_t n) override { J->Noter("RelationExamen.Supprimer " + S(n)); }
  void ModifierAvecSousItems(uint32_t n, bool v) override {
    J->Noter("PalierPilier.ModifierAvecSousItems " + S(n) + " " + S(v));
  }
  void ModifierAvecValidationDomaine(uint32_t n, bool v) override {
    J->Noter("PalierPilier.ModifierAvecValidationDomaine " + S(n) + " " + S(v));
  }
  void ModifierCoefficientNoteHaute(uint32_t n, uint16_t c) override {
    J->Noter("PeriodeService.Haute " + S(n) + " " + S(c));
  }
  void ModifierCoefficientNoteBasse(uint32_t n, uint16_t c) override {
    J->Noter("PeriodeService.Basse " + S(n) + " " + S(c));
  }
  void Modifier(uint32_t, TypeSousItem&) override {}
  void CreerSurModele(TypeSousItem&, uint32_t&) override {}
  void CreerSurModele(TypeCompetence&, uint32_t&) override {}
  void CreerSurModele(TypeRelationElevePilierDeCompetence&, uint32_t&) override {}
  void Creer(uint32_t, uint32_t, bool, bool, bool, const UString&, bool, const UString&,
             const UString&, int32_t, uint32_t&) override {}
  void Modifier(uint32_t, TypeRelationPalierPilierDeCompetence&) override {}
  void ModifierLibelle(uint32_t n, const UString& l) override {
    // The length stands in the line instead of the long text. A test can thus check which sub-item
    // was changed and that the new label has the expected size, but not its wording.
    J->Noter("SousItem.ModifierLibelle " + S(n) + " " + S(static_cast<uint32_t>(l.size())));
  }

 private:
  // Writes a list as bracketed numbers. The opening bracket makes the text one character long, so
  // a size above 1 means a number is already there and a comma is due: 4 and 9 give "[4,9]", an
  // empty list gives "[]".
  static std::string Liste(std::span<const uint32_t> l) {
    std::string s = "[";
    for (uint32_t x : l) s += (s.size() > 1 ? "," : "") + S(x);
    return s + "]";
  }
  TBaseXiSco* B;
  TJournal* J;
};

// The grading subsystem's queries, as the tests set them.
// The class, group and subject services, each alone (their placeholder
// bases declare overloads the object above would hide).
class TServiceStructureNotationEssai : public TObjetInterfacable {
 public:
  TS_CLASSE(TServiceStructureNotationEssai, TObjetInterfacable)
  TServiceStructureNotationEssai(TBaseXiSco* ABase, TJournal* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  // Shared by the derived services: all of them journal through J, and the class and period
  // relations also write rows through B. Neither pointer is owned; both point at members of the
  // fixture.
  TBaseXiSco* B;
  TJournal* J;
};

// Both operations are journaled without touching the class row. A second run of the same routine
// would find the same classes to correct and make the same calls again.
class TServiceClasseNotationEssai : public TServiceStructureNotationEssai,
                                    public TNonApplicable_IServiceClasse {
 public:
  TS_CLASSE(TServiceClasseNotationEssai, TServiceStructureNotationEssai)
  TS_INTERFACES(IServiceClasse)
  using TServiceStructureNotationEssai::TServiceStructureNotationEssai;
  void ModifierMaquetteReleve(uint32_t n, uint32_t m) override {
    J->Noter("Classe.ModifierMaquetteReleve " + S(n) + " " + S(m));
  }
  void ModifierDatePublierBrevet(uint32_t n, TDateTime d) override {
    J->Noter("Classe.ModifierDatePublierBrevet " + S(n) + " " + D(d));
  }
};

class TServiceGroupeNotationEssai : public TServiceStructureNotationEssai,
                                    public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TServiceGroupeNotationEssai, TServiceStructureNotationEssai)
  TS_INTERFACES(IServiceGroupe)
  using TServiceStructureNotationEssai::TServiceStructureNotationEssai;
  void ActualiserGenreNotation(uint32_t n) override {
    J->Noter("Groupe.ActualiserGenreNotation " + S(n));
  }
};

class TServiceMatiereNotationEssai : public TServiceStructureNotationEssai,
                                     public TNonApplicable_IServiceMatiere {
 public:
  TS_CLASSE(TServiceMatiereNotationEssai, TServiceStructureNotationEssai)
  TS_INTERFACES(IServiceMatiere)
  using TServiceStructureNotationEssai::TServiceStructureNotationEssai;
  void AffecterMetaMatiereParDefaut(uint32_t n) override {
    J->Noter("Matiere.AffecterMetaMatiereParDefaut " + S(n));
  }
};

// Unlike the three services above, this one applies two of its operations to the base, the
// creation and the closing date, because the routines or the tests read the relations back
// afterwards. The closing flags and publication dates are journaled and nothing more.
class TServiceRelationPeriodeNotationClasseNotationEssai
    : public TServiceStructureNotationEssai,
      public TNonApplicable_IServiceRelationPeriodeNotationClasse {
 public:
  TS_CLASSE(TServiceRelationPeriodeNotationClasseNotationEssai, TServiceStructureNotationEssai)
  TS_INTERFACES(IServiceRelationPeriodeNotationClasse)
  using TServiceStructureNotationEssai::TServiceStructureNotationEssai;
  // Creates a real row and returns its number, so that a second pass over the classes and periods
  // finds the relation. The period may be 0, the nil period that each class is also linked to. A
  // refused call creates no row and leaves n as it was.
  void Creer(uint32_t p, uint32_t c, uint32_t& n) override {
    J->Noter("PeriodeClasse.Creer " + S(p) + " " + S(c));
    TypeRelationPeriodeNotationClasse r;
    r.NumeroPeriodeNotation = p;
    r.NumeroClasse = c;
    n = B->XiRelationPeriodeNotationClasse()->CreerArticle(r);
  }
  void ModifierNoteCloture(uint32_t n, bool v) override {
    J->Noter("PeriodeClasse.ModifierNoteCloture " + S(n) + " " + S(v));
  }
  void ModifierApprCloture(uint32_t n, bool v) override {
    J->Noter("PeriodeClasse.ModifierApprCloture " + S(n) + " " + S(v));
  }
  void ModifierDateClotureVS(uint32_t n, TDateTime d) override {
    J->Noter("PeriodeClasse.ModifierDateClotureVS " + S(n) + " " + D(d));
    // Without this write the closing-date routine's second step would still read the old date and
    // set the same relation again; the test counts the calls to make sure that does not happen.
    TypeRelationPeriodeNotationClasse r = B->XiRelationPeriodeNotationClasse()->Article(n);
    r.DateClotureVS = d;
    B->XiRelationPeriodeNotationClasse()->Modifier(n, r);
  }
  void ModifierDateReleve(uint32_t n, TDateTime d) override {
    J->Noter("PeriodeClasse.ModifierDateReleve " + S(n) + " " + D(d));
  }
  void ModifierDateBulletin(uint32_t n, TDateTime d) override {
    J->Noter("PeriodeClasse.ModifierDateBulletin " + S(n) + " " + D(d));
  }
};

// Answers the queries from tables the test fills beforehand. A key that was not set reads as an
// empty list, so a test states the few answers that matter and the rest behave as "nothing found".
class TRequetesNotationEssai : public TObjetInterfacable,
                               public virtual IRequetesNotationPatcheurs {
 public:
  TS_CLASSE(TRequetesNotationEssai, TObjetInterfacable)
  TS_INTERFACES(IRequetesNotationPatcheurs)
  TRequetesNotationEssai() : TObjetInterfacable(true) {}

  // Services to take out of the list when it is reduced; the others stay in it.
  std::set<uint32_t> ServicesRetires;
  std::map<uint32_t, std::vector<uint32_t>> Rattaches;
  std::map<uint32_t, std::vector<uint32_t>> ServicesDEleve;
  std::map<uint32_t, std::vector<uint32_t>> PaliersPiliersDeClasse;
  // Keyed by pupil, then pillar. The two tables below have other pairs: RelationsAuPalier takes
  // pupil then stage, SousItems takes pillar then stage. All are plain numbers, so a swapped pair
  // compiles and simply reads as empty.
  std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> ServicesPilier;
  std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> RelationsAuPalier;
  std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> SousItems;
  std::set<uint32_t> NiveauxBrevet;
  // Number of times each pupil's services were asked for. It lets a test check that a routine
  // keeps the answer for a pupil with several relations instead of asking again.
  std::map<uint32_t, int> AppelsServicesDEleve;

  void ReduireServices(std::vector<uint32_t>& s) override {
    // Works in place and keeps the order of the services that remain, which matters because the
    // array deletion journals them in that order.
    std::erase_if(s, [&](uint32_t x) { return ServicesRetires.contains(x); });
  }
  void ServicesRattaches(uint32_t s, std::vector<uint32_t>& r) override { r = Lire(Rattaches, s); }
  void ServicesNotationDEleve(uint32_t e, TDateTime, TDateTime, std::vector<uint32_t>& r) override {
    // The count goes up even when the pupil has no entry and the answer is empty. The two dates
    // are ignored: the answer is the same whatever range the routine passes.
    ++AppelsServicesDEleve[e];
    r = Lire(ServicesDEleve, e);
  }
  void RelationsPalierPilierDeClasse(uint32_t c, std::vector<uint32_t>& r) override {
    r = Lire(PaliersPiliersDeClasse, c);
  }
  void ServicesDElevePourPilier(uint32_t e, uint32_t p, std::vector<uint32_t>& r) override {
    r = Lire(ServicesPilier, {e, p});
  }
  void RelationsPilierDEleveAuPalier(uint32_t e, uint32_t p, std::vector<uint32_t>& r) override {
    r = Lire(RelationsAuPalier, {e, p});
  }
  void SousItemsDePilierAuPalier(uint32_t p, uint32_t a, std::vector<uint32_t>& r) override {
    r = Lire(SousItems, {p, a});
  }
  bool NiveauAvecBrevet(uint32_t n) override { return NiveauxBrevet.contains(n); }

 private:
  template <class M>
  static std::vector<uint32_t> Lire(const M& AMap, const typename M::key_type& ACle) {
    // A lookup by find leaves the table as it is, where the index operator would add an empty
    // entry for the unknown key and could not be used on a const map. The list is returned as a
    // copy, so a routine that sorts or trims its answer does not alter the test's data.
    auto i = AMap.find(ACle);
    return i == AMap.end() ? std::vector<uint32_t>() : i->second;
  }
};

// Carries a service under its GUID in the list of proxies. The routines get at the service object
// itself; a call through serialisation ends in the empty Invoquer below and does nothing.
class TProxyNotationEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyNotationEssai, TProxyServiceInvocable)
  explicit TProxyNotationEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Flattens the report by recursion: a node's message, then each child in braces, children in their
// order. A root R with a child a that has its own child b, then a child c, reads "R{a{b}}{c}". The
// pointer is read at once, so it must not be null; Executer checks that before calling.
std::string ArbreDe(IResultat* AResultat) {
  std::string s = VersUtf8(AResultat->GetMessage());
  for (const auto& r : AResultat->GetResultats()) s += "{" + ArbreDe(r.get()) + "}";
  return s;
}

// Message of the report's root node. Executer cuts it off so that the expected texts start at the
// first child.
const std::string KRacine = "TListePatcheursNetBaseNebrix";

// GoogleTest builds a new object of this class for each test, so the base, journal, refusals and
// counters start fresh and tests do not depend on the order they run in.
class PatcheursNotation : public ::testing::Test {
 protected:
  PatcheursNotation() {
    // A single object is registered under each GUID of the list that follows, one proxy per GUID.
    // All of its calls therefore land in one journal in the order they were made, whichever
    // interface they came through.
    Services = Nouveau<TServicesNotationEssai>(&*Base, &Journal);
    for (const TGUID* g :
         {&IServiceBulletin::IID, &IServiceCompetence::IID,
          &IServiceCorrespondanceLivretScolaire::IID, &IServiceEnseignementLivretScolaire::IID,
          &IServiceFiliere::IID, &IServiceInfosBrevetEleve::IID, &IServicePeriodeNotation::IID,
          &IServiceRelationClasseMatiere::IID, &IServiceRelationElevePilierDeCompetence::IID,
          &IServiceRelationExamenScolaireMetaMatiere::IID,
          &IServiceRelationPalierPilierDeCompetence::IID,
          &IServiceRelationPeriodeNotationService::IID, &IServiceService::IID,
          &IServiceSousItem::IID})
      Inscrire(*g, IPtr<IInterface>(Services));
    // The class, group, subject and class-period services are separate objects but share the same
    // base and journal, so their calls mix with those of the main object in true order.
    Inscrire(IServiceClasse::IID, Structure<IServiceClasse, TServiceClasseNotationEssai>());
    Inscrire(IServiceGroupe::IID, Structure<IServiceGroupe, TServiceGroupeNotationEssai>());
    Inscrire(IServiceMatiere::IID, Structure<IServiceMatiere, TServiceMatiereNotationEssai>());
    Inscrire(IServiceRelationPeriodeNotationClasse::IID,
             Structure<IServiceRelationPeriodeNotationClasse,
                       TServiceRelationPeriodeNotationClasseNotationEssai>());
    // The base is given the list of proxies before the patcher list is built on it. The base holds
    // the address of the member, so proxies added later, as AvecRequetes does, are found as well.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Liste = Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_NEBRIX, TypeVersion{});
  }
  // Runs before the members are destroyed. Proxies goes before Base, since members are destroyed
  // in reverse order, and without this line the base would for a time point at a list that no
  // longer exists.
  ~PatcheursNotation() override { TSetupBaseXi::SetListeProxies(&*Base, nullptr); }

  template <class I, class T>
  IPtr<IInterface> Structure() {
    return IPtr<IInterface>(static_cast<I*>(Nouveau<T>(&*Base, &Journal).get()));
  }
  void Inscrire(const TGUID& AGuid, const IPtr<IInterface>& AService) {
    // A new proxy for each registration, even when the service object is the same, because a proxy
    // carries a single GUID. It can be called at any time in a test, before or after other
    // routines have run.
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyNotationEssai>(AGuid);
    p->SetService(AService);
    Proxies.AjouterProxy(p);
  }
  // Registers the grading subsystem's queries.
  TRequetesNotationEssai& AvecRequetes() {
    auto r = Nouveau<TRequetesNotationEssai>();
    // A bare pointer is enough, and the reference returned stays good for the rest of the test:
    // the object is held by its proxy, and the proxy by the fixture's list.
    Requetes = r.get();
    Inscrire(IRequetesNotationPatcheurs::IID, IPtr<IInterface>(r));
    return *Requetes;
  }

  // Runs one routine with its counters at 0; the report lines after the root.
  std::string Executer(void (TCustomListePatcheursNetBaseNebrix::*ARoutine)()) {
    // Counters, report and calls are reset so that one test can run several routines in a row. The
    // refusals in Echecs and the result in ResultatTableau are left for the test to manage, and
    // the base keeps what earlier runs wrote.
    Liste->NbCorriges = Liste->NbNonCorriges = 0;
    Liste->Erreurs() = nullptr;
    Journal.Appels.clear();
    ((*Liste).*ARoutine)();
    // A null report and a report with a bare root both come out as an empty text, so an expected
    // "" means that the routine had nothing to tell. If the routine throws, this is not reached,
    // but Appels still gives the calls made up to the refusal.
    const std::string a = Liste->Erreurs() ? ArbreDe(Liste->Erreurs().get()) : std::string();
    // A root with another message is left in place, so the comparison fails with the full text on
    // show instead of a clipped one.
    return a.starts_with(KRacine) ? a.substr(KRacine.size()) : a;
  }
  std::string Appels() const {
    // Joins the calls with a bar, a character that no call text contains. Comparing one joined
    // text checks the calls, their arguments, their order and the absence of extra calls all
    // together.
    std::string s;
    for (const auto& a : Journal.Appels) s += (s.empty() ? "" : "|") + a;
    return s;
  }

  template <class T>
  uint32_t Creer(TXiClientServeur<T>* ATable, T AEnregistrement) {
    // Goes through the references helper, which may fill references left nil. A test that needs a
    // nil reference to remain has to write it back after the creation, as Matiere does.
    return Refs.Creer(ATable, std::move(AEnregistrement));
  }
  uint32_t Classe(const char16_t* ANom, TypeGenreNotation AGenre = TypeGenreNotation::Aucun) {
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    c.GenreNotation = AGenre;
    return Creer(Base->XiClasse(), c);
  }
  // With AClasse at 0 the pupil is created without a link to a class, which several tests use as
  // the pupil to be passed over or treated differently.
  uint32_t Eleve(const char16_t* ANom, uint32_t AClasse = 0) {
    TypeEleve e;
    Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    const uint32_t n = Creer(Base->XiEleve(), e);
    if (AClasse) {
      TypeRelationRessourceEleve r;
      Base->XiRelationRessourceEleve()->ValeursParDefaut(r);
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = AClasse;
      r.NumeroEleve = n;
      // The link covers the year from its first to its last date, so the pupil is in the class
      // whatever day of the year a routine looks at.
      r.DateDebut = Annee()->GetPremiereDate();
      r.DateFin = Annee()->GetDerniereDate();
      Creer(Base->XiRelationRessourceEleve(), r);
    }
    return n;
  }
  uint32_t Periode(TypeOrigineCreationPeriodeNotation AOrigine, const char16_t* ALibelle,
                   TypePeriodeDeNotation AInfos = {}) {
    TypePeriodeNotation p;
    Base->XiPeriodeNotation()->ValeursParDefaut(p);
    p.OrigineCreation = AOrigine;
    p.Libelle = ALibelle;
    p.InfosPeriodeNotation = AInfos;
    return Creer(Base->XiPeriodeNotation(), p);
  }
  uint32_t RelationPeriodeClasse(uint32_t AClasse, uint32_t APeriode, double ADateClotureVS = 0) {
    TypeRelationPeriodeNotationClasse r;
    Base->XiRelationPeriodeNotationClasse()->ValeursParDefaut(r);
    r.NumeroClasse = AClasse;
    r.NumeroPeriodeNotation = APeriode;
    r.DateClotureVS = TDateTime(ADateClotureVS);
    // Both publication dates fall on the first day of the year, a date the publication routine
    // accepts. A test that wants a date to be corrected changes it afterwards, and the other
    // fields cause no calls of their own.
    r.DatePublicationReleve = r.DatePublicationBulletin = Annee()->GetPremiereDate();
    return Creer(Base->XiRelationPeriodeNotationClasse(), r);
  }
  // Ranks, labels and codes are unique: each record takes its own.
  uint32_t Palier(const char16_t* ACode) {
    TypePalier p;
    p.Code = p.Libelle = ACode;
    // FRang is shared by stages, pillars, their links and the generated codes. Ranks within one
    // table are distinct and rise with creation, but they may have gaps.
    p.Ordre = ++FRang;
    return Creer(Base->XiPalier(), p);
  }
  uint32_t Pilier(const char16_t* ACode) {
    TypePilierDeCompetence p;
    p.Code = ACode;
    p.Ordre = ++FRang;
    return Creer(Base->XiPilierDeCompetence(), p);
  }
  // AService at 0 makes a relation without a service, a case the tests treat as distinct from a
  // relation whose service the pupil no longer has.
  uint32_t ElevePilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService) {
    TypeRelationElevePilierDeCompetence r;
    r.NumeroEleve = AEleve;
    r.NumeroPilierDeCompetence = APilier;
    r.NumeroPalier = APalier;
    r.NumeroService = AService;
    // The services are the stand-in queries' numbers: written past the
    // table's checks.
    r.Ident = Base->XiRelationElevePilierDeCompetence()->IdentProchain();
    return Base->XiRelationElevePilierDeCompetence()->DoCreer(&r);
  }
  // A stage or pillar of 0 asks for a new one. Starting with FRang at 0, a call with two zeros
  // takes rank 1 for the link, code "Palier2" with rank 3 for the stage, and code "Pilier4" with
  // rank 5 for the pillar.
  uint32_t PalierPilier(uint32_t APalier, uint32_t APilier, bool AAvecSousItems = false) {
    TypeRelationPalierPilierDeCompetence r;
    r.NumeroPalier = APalier;
    r.NumeroPilierDeCompetence = APilier;
    r.AvecSousItems = AAvecSousItems;
    r.OrdreDansPalier = ++FRang;
    // No stage or pillar given: one of its own, a stage and pillar being
    // linked once.
    if (r.NumeroPalier == 0) r.NumeroPalier = Palier(Code(u"Palier"));
    if (r.NumeroPilierDeCompetence == 0) r.NumeroPilierDeCompetence = Pilier(Code(u"Pilier"));
    return Creer(Base->XiRelationPalierPilierDeCompetence(), r);
  }
  // Makes a distinct code from a prefix and the next rank, and returns a bare pointer into the
  // string kept in FCodes. The pointer lasts as long as the fixture, which the creation helpers
  // need since they take character pointers.
  const char16_t* Code(const char16_t* APrefixe) {
    FCodes.push_back(APrefixe + DepuisUtf8(std::to_string(++FRang)));
    return FCodes.back().c_str();
  }
  int32_t FRang = 0;
  // A deque does not move its elements when one is added at the end, so pointers handed out
  // earlier stay valid. In a vector, growth would move the strings, and short ones stored in place
  // would change address.
  std::deque<UString> FCodes;
  // The label given is the short one, the field the stream routines compare and rewrite. The kind
  // defaults to Lycee; a test passes another to check that a stream of the wrong kind is not
  // taken.
  uint32_t Filiere(TypeOrigineCreationFiliere AOrigine, const UString& ALibelle,
                   TypeGenreFiliere AGenre = Lycee) {
    TypeFiliere f;
    Base->XiFiliere()->ValeursParDefaut(f);
    f.OrigineCreation = AOrigine;
    f.Genre = AGenre;
    f.LibelleCourt = ALibelle;
    return Creer(Base->XiFiliere(), f);
  }
  // A subject of that meta-subject (nil kept).
  uint32_t Matiere(const char16_t* ALibelle, uint32_t AMeta) {
    TypeMatiere x;
    Base->XiMatiere()->ValeursParDefaut(x);
    x.Libelle = ALibelle;
    x.NumeroMetaMatiere = AMeta;
    const uint32_t n = Creer(Base->XiMatiere(), x);
    // Read back after the creation because the stored row may hold values that x lacks, such as a
    // meta-subject filled in when AMeta is 0. Writing the older x would lose them.
    x = Base->XiMatiere()->Article(n);
    x.NumeroMetaMatiere = AMeta;
    // Writes the row directly, past the table's checks, so that a meta-subject of 0 is stored as
    // given.
    Base->XiMatiere()->DoModifier(n, &x);
    return n;
  }
  // A subject service, its own father.
  uint32_t ServiceNotation(uint32_t AMatiere) {
    TypeService s;
    Base->XiService()->ValeursParDefaut(s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = AMatiere;
    const uint32_t n = Creer(Base->XiService(), s);
    // The service must name its own identifier as father, and that identifier is known once the
    // row exists. Hence the two steps: create, read back, then write the row with its father set.
    s = Base->XiService()->Article(n);
    s.IdentServicePere = s.Ident;
    Base->XiService()->Modifier(n, s);
    return n;
  }
  const TParametresAnnee* Annee() const { return Base->ParametresAnnee(); }
  // The year's limits as plain numbers of days, so a test can write Premiere() + 5 for a date
  // inside the year or Derniere() + 1 for the day after it ends.
  double Premiere() const { return Annee()->GetPremiereDate().Valeur; }
  double Derniere() const { return Annee()->GetDerniereDate().Valeur; }

  using L = TCustomListePatcheursNetBaseNebrix;
  // Declared first so that it is destroyed last: the services and the patcher list below it were
  // built with a pointer to this base.
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  TJournal Journal;
  IPtr<TServicesNotationEssai> Services;
  // Not owned, and null until AvecRequetes is called. A test that does not call it runs the
  // routines without the grading queries.
  TRequetesNotationEssai* Requetes = nullptr;
  IPtr<TListePatcheursNetBaseNebrix> Liste;
};

// --- Report cards, subjects and meta-subjects.

TEST_F(PatcheursNotation, BulletinsEntetesEtAppreciations) {
  TypeEntete e;
  const uint32_t LDefaut = Creer(Base->XiEntete(), e);
  const uint32_t LAutre = Creer(Base->XiEntete(), e);
  // This header is the one expected in place of a nil or dangling number. LAutre is a valid header
  // that is not the default, which shows that a valid choice is kept.
  Base->XiEntete()->SetNumeroEnteteParDefaut(LDefaut);
  auto Bulletin = [&](uint32_t AEntete, uint32_t AAppreciations) {
    TypeBulletin b;
    b.NumeroEntete = AEntete;
    b.NombreAppreciationsGenerales = AAppreciations;
    return Creer(Base->XiBulletin(), b);
  };
  const uint32_t LPerdue = Creer(Base->XiEntete(), e);
  // b1 has a valid header and 3 appreciations, so neither routine touches it. b2 has no header and
  // 4 appreciations. b3 points at the header removed below and has 10, so both need a new header
  // and a lower count.
  const uint32_t b1 = Bulletin(LAutre, 3), b2 = Bulletin(0, 4), b3 = Bulletin(LPerdue, 10);
  // A damaged base's layout whose header is gone, past the table's checks.
  Base->XiEntete()->DoSupprimer(LPerdue);
  // A missing header takes the default one; a failure leaves no trace.
  Journal.Echecs.insert("Bulletin.ModifierNumeroEntete " + S(b2) + " " + S(LDefaut));
  EXPECT_EQ(Executer(&L::CorrigerEntetesBulletins), "");
  EXPECT_EQ(Appels(), "Bulletin.ModifierNumeroEntete " + S(b2) + " " + S(LDefaut) +
                          "|Bulletin.ModifierNumeroEntete " + S(b3) + " " + S(LDefaut));
  // The refusal set earlier is still in place but names another operation, so it does not act
  // here. The ceiling is 3: 4 and 10 are both brought down to it, and the layout already at 3
  // causes no call.
  EXPECT_EQ(Executer(&L::LimiterAppreciationsGeneralesBulletins), "");
  EXPECT_EQ(Appels(), "Bulletin.Modifier " + S(b2) + " 3|Bulletin.Modifier " + S(b3) + " 3");
  (void)b1;
}

TEST_F(PatcheursNotation, MetaMatieresParDefaut) {
  TypeMetaMatiere m;
  Base->XiMetaMatiere()->ValeursParDefaut(m);
  m.OrigineCreation = OCMM_Util_NonDesignee;
  m.Libelle = u"NON DÉSIGNÉE";
  const uint32_t LNonDesignee = Creer(Base->XiMetaMatiere(), m);
  m.OrigineCreation = OCMM_Utilisateur;
  m.Libelle = u"ARTS";
  const uint32_t LArts = Creer(Base->XiMetaMatiere(), m);
  m.Libelle = u"";
  const uint32_t LSansLibelle = Creer(Base->XiMetaMatiere(), m);
  // A subject created without meta-subject gets this one, then its own.
  Refs.Utiliser(Base->XiMetaMatiere(), LArts);
  // Same approach as the fixture's Matiere, with the origin added, because the routine treats a
  // user's subject differently from the predefined ones.
  auto MatiereDOrigine = [&](TypeOrigineCreationMatiere AOrigine, const char16_t* ALibelle,
                             uint32_t AMeta) {
    TypeMatiere x;
    Base->XiMatiere()->ValeursParDefaut(x);
    x.OrigineCreation = AOrigine;
    x.Libelle = ALibelle;
    x.NumeroMetaMatiere = AMeta;
    const uint32_t n = Creer(Base->XiMatiere(), x);
    // The references helper fills a nil meta-subject: put it back, as a
    // read base may hold it (even pointing at no row).
    x = Base->XiMatiere()->Article(n);
    x.NumeroMetaMatiere = AMeta;
    Base->XiMatiere()->DoModifier(n, &x);
    return n;
  };
  struct TCas {
    TypeOrigineCreationMatiere Origine;
    const char16_t* Libelle;
    uint32_t Meta;
    bool Corrigee;
  };
  // A user's subject is reassigned when its meta-subject is nil, undesignated, absent from the
  // table or without a label. The room reservation subject is reassigned even with a valid one,
  // while the undesignated subject keeps the undesignated meta-subject. That makes five subjects
  // to change out of seven.
  const TCas LCas[] = {
      {OCMa_Utilisateur, u"SANS META", 0, true},
      {OCMa_Utilisateur, u"META NON DESIGNEE", LNonDesignee, true},
      {OCMa_Utilisateur, u"BIEN", LArts, false},
      {OCMa_Util_NonDesignee, u"NON DESIGNEE", LNonDesignee, false},
      {OCMa_Util_ReservationSalle, u"RESERVATION", LArts, true},
      {OCMa_Utilisateur, u"META ABSENTE", 4000, true},
      {OCMa_Utilisateur, u"META SANS LIBELLE", LSansLibelle, true},
  };
  std::string LAttendu;
  for (const TCas& c : LCas) {
    const uint32_t n = MatiereDOrigine(c.Origine, c.Libelle, c.Meta);
    if (c.Corrigee)
      LAttendu += (LAttendu.empty() ? "" : "|") + ("Matiere.AffecterMetaMatiereParDefaut " + S(n));
  }
  // The first expected call is cut out of the joined text at the first bar and refused. Five calls
  // are attempted, so the report says 4 corrected and 1 not, and the refused call still appears in
  // the journal.
  Journal.Echecs.insert(LAttendu.substr(0, LAttendu.find('|')));
  EXPECT_EQ(Executer(&L::AffecterMetaMatieresParDefaut),
            "{Corrections MetaMatieres affectées à des matières - (4 corrigées, 1 non corrigées)}");
  EXPECT_EQ(Appels(), LAttendu);
}

TEST_F(PatcheursNotation, RenumeroterOrdreMetaMatieres) {
  struct TCas {
    const char* Nom;
    std::vector<std::pair<const char16_t*, uint32_t>> Metas;  // label, order
    bool Renumerote;
  };
  // An order of 0 in front, or a repeated order, has the whole list renumbered from 1 by label: B
  // at 0 and A at 5 become A 1 and B 2. Distinct orders stay as they are, and so do several rows
  // that share 0xFFFFFFFF.
  const TCas LCas[] = {
      {"premier ordre 0", {{u"B", 0}, {u"A", 5}}, true},
      {"doublon", {{u"A", 1}, {u"B", 2}, {u"C", 2}}, true},
      {"ordres distincts", {{u"A", 1}, {u"B", 2}, {u"C", 3}}, false},
      {"doublon après le défaut", {{u"A", 1}, {u"B", 0xFFFFFFFF}, {u"C", 0xFFFFFFFF}}, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The table is emptied for each case, since rows left by the previous one would enter the
    // renumbering and shift the ranks.
    Base->XiMetaMatiere()->Vider();
    // Being a map keyed by label, it is walked below in label order whatever the order of
    // creation, so the counter k is the rank expected after renumbering.
    std::map<std::u16string, uint32_t> LNumeros;
    for (const auto& [l, o] : c.Metas) {
      TypeMetaMatiere m;
      Base->XiMetaMatiere()->ValeursParDefaut(m);
      m.Libelle = l;
      m.Ordre = o;
      LNumeros[l] = Creer(Base->XiMetaMatiere(), m);
    }
    EXPECT_EQ(Executer(&L::RenumeroterOrdreMetaMatieres), "");
    uint32_t k = 0;
    // Display order: by label.
    for (const auto& [l, n] : LNumeros) {
      ++k;
      // Finds the order the case gave to this label, the value expected when the routine should
      // leave the list alone.
      const uint32_t LAvant = std::find_if(c.Metas.begin(), c.Metas.end(), [&, &l = l](auto& p) {
                                return p.first == l;
                              })->second;
      EXPECT_EQ(Base->XiMetaMatiere()->Article(n).Ordre, c.Renumerote ? k : LAvant);
    }
  }
}

TEST_F(PatcheursNotation, MetaMatiereVieScolaireEtGroupes) {
  TypeMetaMatiere m;
  Base->XiMetaMatiere()->ValeursParDefaut(m);
  m.OrigineCreation = OCMM_Pre_VieScolaire;
  m.Libelle = u"VIE SCOLAIRE";
  const uint32_t LVieScolaire = Creer(Base->XiMetaMatiere(), m);
  m.OrigineCreation = OCMM_Utilisateur;
  m.Libelle = u"AUTRE";
  const uint32_t LAutre = Creer(Base->XiMetaMatiere(), m);
  // School life is tested in two series.
  TypeExamenScolaire e;
  e.Abreviation = u"A";
  const uint32_t LSerieA = Creer(Base->XiExamenScolaire(), e);
  e.Abreviation = u"B";
  const uint32_t LSerieB = Creer(Base->XiExamenScolaire(), e);
  TypeRelationExamenScolaireMetaMatiere r;
  r.NumeroExamenScolaire = LSerieA;
  r.NumeroMetaMatiere = LVieScolaire;
  const uint32_t r1 = Creer(Base->XiRelationExamenScolaireMetaMatiere(), r);
  r.NumeroMetaMatiere = LAutre;
  Creer(Base->XiRelationExamenScolaireMetaMatiere(), r);
  r.NumeroExamenScolaire = LSerieB;
  r.NumeroMetaMatiere = LVieScolaire;
  const uint32_t r3 = Creer(Base->XiRelationExamenScolaireMetaMatiere(), r);
  // The first of the two relations is refused. The routine is expected to drop the failure without
  // a word in the report and go on to the second; the relation of the other meta-subject is not
  // called for.
  Journal.Echecs.insert("RelationExamen.Supprimer " + S(r1));
  EXPECT_EQ(Executer(&L::SupprimerExamensMetaMatiereVieScolaire), "");
  EXPECT_EQ(Appels(), "RelationExamen.Supprimer " + S(r1) + "|RelationExamen.Supprimer " + S(r3));

  // Every group but the empty one; a failure abandons the routine.
  TypeGroupe g;
  Base->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = g.NomMALVERO = u"VIDE";
  const uint32_t LVide = Creer(Base->XiGroupe(), g);
  Base->XiGroupe()->SetNumeroGroupeVide(LVide);
  g.NomKIV = g.NomMALVERO = u"G1";
  const uint32_t g1 = Creer(Base->XiGroupe(), g);
  g.NomKIV = g.NomMALVERO = u"G2";
  const uint32_t g2 = Creer(Base->XiGroupe(), g);
  EXPECT_EQ(Executer(&L::ActualiserGenreNotationGroupes), "");
  EXPECT_EQ(Appels(),
            "Groupe.ActualiserGenreNotation " + S(g1) + "|Groupe.ActualiserGenreNotation " + S(g2));
  Journal.Echecs.insert("Groupe.ActualiserGenreNotation " + S(g1));
  // The refusal leaves the routine and passes through Executer. The journal still shows the
  // attempt on the first group, and the second group's absence shows that the run stopped there.
  EXPECT_THROW(Executer(&L::ActualiserGenreNotationGroupes), Exception);
  EXPECT_EQ(Appels(), "Groupe.ActualiserGenreNotation " + S(g1));
}

TEST_F(PatcheursNotation, RapportsDesEchecs) {
  EXPECT_EQ(Executer(&L::NormaliserPoidsRelationsClasseMatiere), "");
  EXPECT_EQ(Appels(), "RelationClasseMatiere.NormaliserPoids");
  Journal.Echecs.insert("RelationClasseMatiere.NormaliserPoids");
  EXPECT_EQ(Executer(&L::NormaliserPoidsRelationsClasseMatiere),
            "{RelationClasseMatiere non corrigées}");

  // The grading services, reduced, go in one array deletion; a failure or an
  // error result is reported.
  TRequetesNotationEssai& r = AvecRequetes();
  std::vector<uint32_t> LServices;
  for (const char16_t* m : {u"M1", u"M2", u"M3"})
    LServices.push_back(ServiceNotation(Matiere(m, 0)));
  // The queries take the second service out of the list, so the deletion is expected to receive
  // the first and third in one call.
  r.ServicesRetires.insert(LServices[1]);
  const std::string LAppel = "Tableau.SupprimerTableau [" + S(LServices[0]) + "," +
                             S(LServices[2]) + "] " + S(OOT_AnnulerSiErreur) + " 1";
  EXPECT_EQ(Executer(&L::SupprimerServicesNotation), "");
  EXPECT_EQ(Appels(), LAppel);
  // An array operation can fail without throwing, by returning a result that lists numbers in
  // error. The routine has to read the result as well as catch exceptions, and both lead to the
  // same message.
  auto LErreur = Nouveau<TResultatOperationTableau>();
  LErreur->AjouterNumeroEnErreur(LServices[0]);
  Services->ResultatTableau = LErreur;
  EXPECT_EQ(Executer(&L::SupprimerServicesNotation),
            "{Erreur sur suppression des services de notation}");
  // Cleared so that the report of the next run can come from the refused call alone and not from
  // the error result of the run before.
  Services->ResultatTableau = nullptr;
  Journal.Echecs.insert(LAppel);
  EXPECT_EQ(Executer(&L::SupprimerServicesNotation),
            "{Erreur sur suppression des services de notation}");
}

// --- Grading periods and their relations with classes and services.

TEST_F(PatcheursNotation, PeriodesNotationPredefinies) {
  using G = TypeGenreNotation;
  using T = TypeNotationTrimestrielle;
  using M = TypeNotationSemestrielle;
  struct TCas {
    TypeOrigineCreationPeriodeNotation Origine;
    TypePeriodeDeNotation Infos;
    const char* Attendu;  // kind, trimester, semester; empty: untouched
  };
  // The digits in Attendu are the stored values, with trimesters and semesters counted from 0. A
  // wrong kind is replaced together with its own sub-field while the other is kept: the second
  // trimester given no kind, trimester value 0 and semester value 1 becomes 1, 1, 1. The yearly
  // period has both sub-fields put back to 0, hence "300".
  const TCas LCas[] = {
      // The kind is right: a wrong sub-field stays.
      {OCPN_Pre_Trimestre1, {G::Trimestrielle, T::Trimestre3, M::Semestre2}, ""},
      {OCPN_Pre_Trimestre2, {G::Aucun, T::Trimestre1, M::Semestre2}, "111"},
      {OCPN_Pre_Trimestre3, {G::Semestrielle, T::Trimestre1, M::Semestre1}, "120"},
      {OCPN_Pre_Semestre1, {G::Trimestrielle, T::Trimestre3, M::Semestre2}, "220"},
      {OCPN_Pre_Semestre2, {G::Annuelle, T::Trimestre2, M::Semestre1}, "211"},
      {OCPN_Pre_Annuelle, {G::Trimestrielle, T::Trimestre3, M::Semestre2}, "300"},
  };
  std::string LAttendu;
  for (const TCas& c : LCas) {
    // The origin's number serves as label, which keeps the labels distinct. Cases with an empty
    // Attendu add no expected call, so an unwanted change to them makes the final comparison fail.
    const uint32_t n = Periode(c.Origine, DepuisUtf8(std::to_string(c.Origine)).c_str(), c.Infos);
    if (*c.Attendu)
      LAttendu += (LAttendu.empty() ? "" : "|") + ("Periode.Modifier " + S(n) + " " + c.Attendu);
  }
  // A user's period is not looked at.
  Periode(OCPN_Utilisateur, u"UTILISATEUR");
  EXPECT_EQ(Executer(&L::CorrigerPeriodesNotationPredefinies), "");
  EXPECT_EQ(Appels(), LAttendu);
}

TEST_F(PatcheursNotation, PonderationsSansValeur) {
  struct TCas {
    uint16_t Haute, Basse;
  };
  // 0xFFFF and 0xFFFE are both taken as no value and replaced by 256, which the report calls 1;
  // 0xFFFD and 0 are kept. The rows give one, one, two and no calls. The first of these four is
  // refused, hence 3 corrected and 1 not.
  const TCas LCas[] = {{0xFFFF, 256}, {512, 0xFFFE}, {0xFFFE, 0xFFFF}, {0xFFFD, 0}};
  std::string LAttendu;
  const char16_t* const LPeriodes[] = {u"P1", u"P2", u"P3", u"P4"};
  int32_t k = 0;
  for (const TCas& c : LCas) {
    TypeRelationPeriodeNotationService r;
    r.NumeroPeriodeNotation = Periode(OCPN_Utilisateur, LPeriodes[k++]);  // one setting per period
    r.CoefficientNoteHaute = c.Haute;
    r.CoefficientNoteBasse = c.Basse;
    const uint32_t n = Creer(Base->XiRelationPeriodeNotationService(), r);
    auto Ajouter = [&](const std::string& a) { LAttendu += (LAttendu.empty() ? "" : "|") + a; };
    if (c.Haute >= 0xFFFE) Ajouter("PeriodeService.Haute " + S(n) + " 256");
    if (c.Basse >= 0xFFFE) Ajouter("PeriodeService.Basse " + S(n) + " 256");
  }
  Journal.Echecs.insert(LAttendu.substr(0, LAttendu.find('|')));
  EXPECT_EQ(Executer(&L::CorrigerPonderationsSansValeur),
            "{Pondérations sans valeur ont été corrigées à 1 - (3 corrigées, 1 non corrigées)}");
  EXPECT_EQ(Appels(), LAttendu);
}

TEST_F(PatcheursNotation, MaillagePeriodesClasses) {
  const uint32_t p1 = Periode(OCPN_Pre_Trimestre1, u"T1"), p2 = Periode(OCPN_Utilisateur, u"P");
  const uint32_t c1 = Classe(u"6A"), c2 = Classe(u"6B");
  // Two classes and three periods, the nil one included, make six relations. This one exists
  // already, so five are to be created, period by period with the nil period last.
  RelationPeriodeClasse(c1, p1);
  // Every class gets the nil period besides each grading period.
  EXPECT_EQ(
      Executer(&L::CompleterMaillagePeriodesClasses),
      "{Erreurs de maillage RelationsPeriodeNotationClasses - (5 corrigées, 0 non corrigées)}");
  EXPECT_EQ(Appels(), "PeriodeClasse.Creer " + S(p1) + " " + S(c2) + "|PeriodeClasse.Creer " +
                          S(p2) + " " + S(c1) + "|PeriodeClasse.Creer " + S(p2) + " " + S(c2) +
                          "|PeriodeClasse.Creer 0 " + S(c1) + "|PeriodeClasse.Creer 0 " + S(c2));
  for (uint32_t c : {c1, c2})
    for (uint32_t p : {p1, p2, 0u})
      EXPECT_NE(Base->XiRelationPeriodeNotationClasse()->ChercherRelation(c, p), 0u);
  // The creations were written to the base, so a second run finds the grid complete and reports
  // nothing.
  EXPECT_EQ(Executer(&L::CompleterMaillagePeriodesClasses), "");
}

TEST_F(PatcheursNotation, DeclorePeriodeAnnuelle) {
  const uint32_t p = Periode(OCPN_Pre_Trimestre1, u"T1"), c = Classe(u"6A");
  auto Relation = [&](uint32_t APeriode, bool ANote, bool AApp) {
    const uint32_t n = RelationPeriodeClasse(c, APeriode);
    TypeRelationPeriodeNotationClasse r = Base->XiRelationPeriodeNotationClasse()->Article(n);
    r.NoteCloturee = ANote;
    r.AppCloturee = AApp;
    Base->XiRelationPeriodeNotationClasse()->Modifier(n, r);
    return n;
  };
  // This relation belongs to a real period. It is closed in both ways and must stay so, which
  // shows that the routine looks at the nil period's relations alone.
  Relation(p, true, true);
  const uint32_t n = Relation(0, true, true);
  Journal.Echecs.insert("PeriodeClasse.ModifierApprCloture " + S(n) + " 0");
  // The counts are of calls, not of relations: for the same relation the mark closure is lifted
  // and the appreciation closure is refused, which gives 1 and 1. The second call is made whatever
  // the first one did.
  EXPECT_EQ(Executer(&L::DeclorePeriodeAnnuelleSiCloturee),
            "{DeclorePeriodeAnnuelleSiCloturee - (1 corrigées, 1 non corrigées)}");
  EXPECT_EQ(Appels(), "PeriodeClasse.ModifierNoteCloture " + S(n) +
                          " 0|PeriodeClasse.ModifierApprCloture " + S(n) + " 0");
}

TEST_F(PatcheursNotation, DatesDeClotureDesClasses) {
  const uint32_t LAnnuelle = Periode(OCPN_Pre_Annuelle, u"ANNEE");
  const uint32_t LTrimestre = Periode(OCPN_Pre_Trimestre2, u"T2");
  TypePeriodeNotation u;
  const uint32_t LUtilisateur = Periode(OCPN_Utilisateur, u"BAC BLANC");
  u = Base->XiPeriodeNotation()->Article(LUtilisateur);
  // Gives the user's period an end of its own inside the year, 40 days after its start, so the
  // expected date cannot be confused with that of a predefined period.
  u.DateFin = TDateTime(Premiere() + 40);
  Base->XiPeriodeNotation()->Modifier(LUtilisateur, u);
  const double LFinAnnuelle = Base->XiPeriodeNotation()->GetDateFin(LAnnuelle).Valeur;
  const double LFinTrimestre = Base->XiPeriodeNotation()->GetDateFin(LTrimestre).Valeur;
  struct TCas {
    const char* Nom;
    uint32_t Periode;
    double Date;
    double Attendue;  // -1: untouched
  };
  // A date outside the year is replaced by the end of the relation's period, or by 0 when there is
  // no period. A date of 0 is filled in for the yearly and predefined periods but left for a
  // user's period. Dates inside the year stay. Six of the nine cases are thus corrected.
  const TCas LCas[] = {
      {"annuelle hors de l'année", LAnnuelle, Derniere() + 10, LFinAnnuelle},
      {"annuelle à 0", LAnnuelle, 0, LFinAnnuelle},
      {"annuelle dans l'année", LAnnuelle, Premiere() + 5, -1},
      {"prédéfinie à 0", LTrimestre, 0, LFinTrimestre},
      {"prédéfinie hors de l'année", LTrimestre, Premiere() - 3, LFinTrimestre},
      {"prédéfinie dans l'année", LTrimestre, Premiere() + 1, -1},
      {"de l'utilisateur à 0", LUtilisateur, 0, -1},
      {"de l'utilisateur hors de l'année", LUtilisateur, Derniere() + 1, Premiere() + 40},
      {"sans période hors de l'année", 0, Derniere() + 1, 0},
  };
  std::vector<uint32_t> LRelations;
  // Each case has a class of its own, named after the case, so its relation can be followed
  // separately and two cases may use the same period.
  for (const TCas& c : LCas)
    LRelations.push_back(
        RelationPeriodeClasse(Classe(DepuisUtf8(c.Nom).c_str()), c.Periode, c.Date));
  const std::string LRapport = Executer(&L::RectifierLesDatesDeClotureDesClasses);
  uint32_t LCorrigees = 0;
  for (size_t i = 0; i < std::size(LCas); ++i) {
    SCOPED_TRACE(LCas[i].Nom);
    const double LDate =
        Base->XiRelationPeriodeNotationClasse()->Article(LRelations[i]).DateClotureVS.Valeur;
    // A negative expected date means that the relation must still hold the date the case started
    // with. Otherwise the date is read from the base, where the service wrote it.
    EXPECT_EQ(LDate, LCas[i].Attendue < 0 ? LCas[i].Date : LCas[i].Attendue);
    LCorrigees += LCas[i].Attendue >= 0;
  }
  // Each relation is set once: the second step reads the first one's date.
  EXPECT_EQ(LRapport, "{RectifierLesDatesDeClotureDesClasses - (" + S(LCorrigees) +
                          " corrigées, 0 non corrigées)}");
  EXPECT_EQ(Journal.Appels.size(), LCorrigees);
}

TEST_F(PatcheursNotation, DatesDePublicationDesClasses) {
  const uint32_t p = Periode(OCPN_Pre_Trimestre1, u"T1");
  const double LFin = Base->XiPeriodeNotation()->GetDateFin(p).Valeur;
  const uint32_t LVide = Classe(u"VIDE");
  Base->XiClasse()->SetNumeroClasseVide(LVide);
  const uint32_t r = RelationPeriodeClasse(LVide, p);
  TypeRelationPeriodeNotationClasse x = Base->XiRelationPeriodeNotationClasse()->Article(r);
  // The report date lies one day after the year and is to become the end of the period, while the
  // bulletin date is the first day of the year and must not be called for. The class is the
  // protected one, yet its relation is corrected all the same.
  x.DatePublicationReleve = TDateTime(Derniere() + 1);
  x.DatePublicationBulletin = TDateTime(Premiere());
  Base->XiRelationPeriodeNotationClasse()->Modifier(r, x);
  struct TCas {
    TypeGenreNotation Genre;
    double Date;
    double Attendue;  // -1: untouched
  };
  auto* LAnnee = Annee();
  // The replacement date depends on the class's kind of grading: the day after the end of period 1
  // for trimesters, the day after the end of period 3 for semesters, the first day of the year for
  // the yearly kind, and 0 for the multiple kind. The last case is inside the year and stays. Four
  // classes and one relation give the 5 of the report.
  const TCas LCas[] = {
      {TypeGenreNotation::Trimestrielle, 0, LAnnee->GetDateFinPeriodeNotation(1).Valeur + 1},
      {TypeGenreNotation::Semestrielle, Derniere() + 1,
       LAnnee->GetDateFinPeriodeNotation(3).Valeur + 1},
      {TypeGenreNotation::Annuelle, Premiere() - 1, Premiere()},
      {TypeGenreNotation::Multiple, 0, 0},
      {TypeGenreNotation::Annuelle, Premiere() + 3, -1},
  };
  std::string LAttendu = "PeriodeClasse.ModifierDateReleve " + S(r) + " " + D(TDateTime(LFin));
  for (const TCas& c : LCas) {
    // The number of rows grows with each class created, so it gives each one a different name.
    const uint32_t n =
        Classe(DepuisUtf8(std::to_string(Base->XiClasse()->NbArticles())).c_str(), c.Genre);
    TypeClasse k = Base->XiClasse()->Article(n);
    k.DatePublierBrevet = TDateTime(c.Date);
    Base->XiClasse()->Modifier(n, k);
    if (c.Attendue >= 0)
      LAttendu += "|Classe.ModifierDatePublierBrevet " + S(n) + " " + D(TDateTime(c.Attendue));
  }
  // The protected class is left out.
  EXPECT_EQ(Executer(&L::RectifierLesDatesDePublicationDesClasses),
            "{RectifierLesDatesDePublicationDesClasses - (5 corrigées, 0 non corrigées)}");
  EXPECT_EQ(Appels(), LAttendu);
}

TEST_F(PatcheursNotation, MaquettesRelevesManquantes) {
  TypeMaquetteReleve m;
  Base->XiMaquetteReleve()->ValeursParDefaut(m);
  m.Libelle = u"Standard";
  const uint32_t LStandard = Creer(Base->XiMaquetteReleve(), m);
  Base->XiMaquetteReleve()->SetNumeroReleveStandard(LStandard);
  const uint32_t c1 = Classe(u"6A"), c2 = Classe(u"6B");
  for (uint32_t c : {c1, c2}) {
    TypeClasse k = Base->XiClasse()->Article(c);
    k.NumeroMaquetteReleve = c == c1 ? 0 : LStandard;
    // Written directly, so that the first class can hold a nil layout past the table's checks. The
    // second class already has the standard layout and shows that a valid one causes no call.
    Base->XiClasse()->DoModifier(c, &k);
  }
  EXPECT_EQ(Executer(&L::AffecterMaquettesRelevesManquantes),
            "{Maquettes incorrectes affectées aux classes - (1 corrigées, 0 non corrigées)}");
  EXPECT_EQ(Appels(), "Classe.ModifierMaquetteReleve " + S(c1) + " " + S(LStandard));
}

// --- Competences and pillars.

TEST_F(PatcheursNotation, SansRequetesDeNotationNonDisponibles) {
  // The routines that need the grading queries. AvecRequetes is not called in this test, so each
  // of them has to report by name that it is not available and call no service.
  const std::pair<void (L::*)(), const char*> LRoutines[] = {
      {&L::SupprimerServicesNotation, "SupprimerServicesNotation"},
      {&L::NettoyageRelationsElevePilierObsoletes, "NettoyageRelationsElevePilierObsoletes"},
      {&L::AffecterInfosBrevet, "AffecterInfosBrevet"},
      {&L::VerifierExistenceRelationElevePilierDesElevesDesClasses,
       "VerifierExistenceRelationElevePilierDesElevesDesClasses"},
      {&L::CorrigerAvecSousItemsINFCOM, "CorrigerAvecSousItemsINFCOM"},
      {&L::SupprimerCorrespondancesServicesAvecSousServices,
       "SupprimerCorrespondancesServicesAvecSousServices"},
  };
  for (const auto& [r, n] : LRoutines) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Executer(r), std::string("{Correctif ") + n + " non disponible dans cette version}");
    EXPECT_EQ(Appels(), "");
  }
}

// The grading subsystem's own queries, as a served base registers them:
// every routine runs instead of reporting that it is not available, and
// the queries answer from the base (a pupil without services loses his
// service-bound pillar relations; none is removed that has no service).
TEST_F(PatcheursNotation, AvecLesRequetesDeLaBaseLesCorrectifsTournent) {
  // The real queries are found by name among the registered services, and their factory adds them
  // to the fixture's own list of proxies. The services the routines call remain the journaling
  // ones.
  for (const TServiceInscrit* i : ServicesInscrits())
    if (i->Nom == u"TRequetesNotationPatcheurs") i->Fabrique(&Proxies, nullptr, &*Base);
  IPtr<IRequetesNotationPatcheurs> q = RequetesNotationPatcheurs(&*Base);
  // A fatal check: the pointer is used just below, so the test stops here if the queries were not
  // registered.
  ASSERT_TRUE(q);
  const uint32_t e = Eleve(u"A"), p = Pilier(u"MATH"), a = Palier(u"P3");
  const uint32_t LSansService = ElevePilier(e, p, a, 0);
  std::vector<uint32_t> v;
  q->RelationsPilierDEleveAuPalier(e, a, v);
  EXPECT_EQ(v, std::vector<uint32_t>{LSansService});
  q->ServicesDElevePourPilier(e, p, v);
  // The pupil's one relation has no service, and the query returns that 0 as an entry; the list is
  // not empty. Code that reads this answer must expect a service number of 0.
  EXPECT_EQ(v, std::vector<uint32_t>{0});
  EXPECT_FALSE(q->NiveauAvecBrevet(0));
  const std::pair<void (L::*)(), const char*> LRoutines[] = {
      {&L::SupprimerServicesNotation, "SupprimerServicesNotation"},
      {&L::NettoyageRelationsElevePilierObsoletes, "NettoyageRelationsElevePilierObsoletes"},
      {&L::AffecterInfosBrevet, "AffecterInfosBrevet"},
      {&L::VerifierExistenceRelationElevePilierDesElevesDesClasses,
       "VerifierExistenceRelationElevePilierDesElevesDesClasses"},
      {&L::CorrigerAvecSousItemsINFCOM, "CorrigerAvecSousItemsINFCOM"},
      {&L::SupprimerCorrespondancesServicesAvecSousServices,
       "SupprimerCorrespondancesServicesAvecSousServices"},
  };
  for (const auto& [r, n] : LRoutines) {
    SCOPED_TRACE(n);
    // The check is on the absence of the message and nothing else. A routine may report counts or
    // other lines here and still pass.
    EXPECT_EQ(Executer(r).find("non disponible"), std::string::npos);
  }
  EXPECT_TRUE(Base->XiRelationElevePilierDeCompetence()->ArticleExiste(LSansService));
}

TEST_F(PatcheursNotation, RelationsElevePilierObsoletes) {
  TRequetesNotationEssai& q = AvecRequetes();
  const uint32_t e1 = Eleve(u"A"), e2 = Eleve(u"B"), p = Pilier(u"MATH"), a = Palier(u"P3");
  // Services 10 and 12 are current for the first pupil and listed out of order. Of that pupil's
  // relations, 10 and 12 are kept, 11 is deleted and the one without a service is kept. The second
  // pupil has no entry, so the relation with service 10 is to be deleted too; that call is
  // refused, hence 1 and 1.
  q.ServicesDEleve[e1] = {12, 10};
  const uint32_t r1 = ElevePilier(e1, p, a, 10);
  const uint32_t r2 = ElevePilier(e1, p, a, 11);
  ElevePilier(e1, p, a, 0);
  const uint32_t r4 = ElevePilier(e2, p, a, 10);
  ElevePilier(e1, p, a, 12);
  Journal.Echecs.insert("ElevePilier.Supprimer " + S(r4) + " 1");
  EXPECT_EQ(Executer(&L::NettoyageRelationsElevePilierObsoletes),
            "{NettoyageRelationsElevePilierObsoletes - (1 corrigées, 1 non corrigées)}");
  EXPECT_EQ(Appels(),
            "ElevePilier.Supprimer " + S(r2) + " 1|ElevePilier.Supprimer " + S(r4) + " 1");
  // Each pupil's services are asked once.
  EXPECT_EQ(q.AppelsServicesDEleve, (std::map<uint32_t, int>{{e1, 1}, {e2, 1}}));
  (void)r1;
}

TEST_F(PatcheursNotation, RelationsElevePilierManquantes) {
  TRequetesNotationEssai& q = AvecRequetes();
  const uint32_t c1 = Classe(u"3A"), c2 = Classe(u"3B");
  const uint32_t e1 = Eleve(u"A", c1), e2 = Eleve(u"B", c1);
  Eleve(u"C");
  const uint32_t a = Palier(u"P3"), p1 = Pilier(u"MATH"), p2 = Pilier(u"HUMAN");
  const uint32_t pp1 = PalierPilier(a, p1), pp2 = PalierPilier(a, p2);
  q.PaliersPiliersDeClasse[c1] = {pp1, pp2};
  // A class without pupils is not looked at.
  q.PaliersPiliersDeClasse[c2] = {pp1};
  // For the first pupil, service 5 is already linked at this stage, so 6 is to be created. The
  // second pupil's link to 5 is at another stage, so 5 is to be created. Service 7 comes twice and
  // is to be created once; as the journaling service writes no row, the routine itself must drop
  // the repeat. The first pupil has no services for the second pillar.
  q.ServicesPilier[{e1, p1}] = {5, 6};
  q.ServicesPilier[{e2, p1}] = {5};
  q.ServicesPilier[{e2, p2}] = {7, 7};
  ElevePilier(e1, p1, a, 5);
  // Another stage does not count.
  ElevePilier(e2, p1, Palier(u"P4"), 5);
  // The first of the three creations is refused and the other two still follow, which gives the 2
  // and 1 of the report.
  Journal.Echecs.insert("ElevePilier.Creer " + S(e1) + " " + S(p1) + " " + S(a) + " 6");
  EXPECT_EQ(
      Executer(&L::VerifierExistenceRelationElevePilierDesElevesDesClasses),
      "{VerifierExistenceRelationElevePilierDesElevesDesClasses - (2 corrigées, 1 non corrigées)}");
  const std::string k = " " + S(a) + " ";
  EXPECT_EQ(Appels(), "ElevePilier.Creer " + S(e1) + " " + S(p1) + k + "6|ElevePilier.Creer " +
                          S(e2) + " " + S(p1) + k + "5|ElevePilier.Creer " + S(e2) + " " + S(p2) +
                          k + "7");
}

TEST_F(PatcheursNotation, InfosBrevet) {
  TRequetesNotationEssai& q = AvecRequetes();
  const uint32_t a = Palier(u"P3"), p = Pilier(u"MATH");
  TypeNiveau v;
  Base->XiNiveau()->ValeursParDefaut(v);
  v.Libelle = u"3E";
  const uint32_t LNiveau = Creer(Base->XiNiveau(), v);
  // The level is declared as one with the brevet, and the class is moved to it just below. Without
  // that link its pupils would not qualify through their class.
  q.NiveauxBrevet.insert(LNiveau);
  const uint32_t c = Classe(u"3A");
  TypeClasse k = Base->XiClasse()->Article(c);
  k.NumeroNiveau = LNiveau;
  Base->XiClasse()->Modifier(c, k);
  // A subject with a meta-subject, one without.
  TypeMetaMatiere m;
  Base->XiMetaMatiere()->ValeursParDefaut(m);
  m.Libelle = u"MATHS";
  const uint32_t LMeta = Creer(Base->XiMetaMatiere(), m);
  const uint32_t sSans = ServiceNotation(Matiere(u"SANS", 0)),
                 sAvec = ServiceNotation(Matiere(u"AVEC", LMeta));
  const uint32_t e1 = Eleve(u"A", c), e2 = Eleve(u"B", c), e3 = Eleve(u"C"), e4 = Eleve(u"D", c);
  // The first pupil has two relations at the stage. The one retained is r2, whose service has a
  // subject with a meta-subject; r1 comes first but its subject has none.
  const uint32_t r1 = ElevePilier(e1, p, a, sSans), r2 = ElevePilier(e1, p, a, sAvec);
  q.RelationsAuPalier[{e1, a}] = {r1, r2};
  // This pupil has a usable relation but no class in the year. The information is still created,
  // with 0 in place of the relation.
  q.RelationsAuPalier[{e3, a}] = {ElevePilier(e3, p, a, sAvec)};
  // e4 has its information already; at another stage it would not count.
  TypeInfosBrevetEleve i;
  i.NumeroEleve = e4;
  i.NumeroPalier = a;
  Creer(Base->XiInfosBrevetEleve(), i);
  // The second pupil's information is at another stage, so one is still to be created at the first
  // stage. As that pupil has no relation there, it carries 0.
  i.NumeroEleve = e2;
  i.NumeroPalier = Palier(u"P4");
  Creer(Base->XiInfosBrevetEleve(), i);
  EXPECT_EQ(Executer(&L::AffecterInfosBrevet),
            "{Infos brevet affectés - (3 corrigées, 0 non corrigées)}");
  const std::string s = " " + S(a) + " ";
  // e3 has no class over the year: no relation.
  EXPECT_EQ(Appels(), "InfosBrevet.Creer " + S(e1) + s + S(r2) + "|InfosBrevet.Creer " + S(e2) + s +
                          "0|InfosBrevet.Creer " + S(e3) + s + "0");
}

TEST_F(PatcheursNotation, PilierLVESansService) {
  const uint32_t e = Eleve(u"A"), a = Palier(u"P3"), lve = Pilier(u"lve-a2"),
                 autre = Pilier(u"MATH");
  // Of the four relations, this one and r4 have the pillar concerned and no service. The one with
  // service 4 and the one of the other pillar must stay out of the deletion list.
  const uint32_t r1 = ElevePilier(e, lve, a, 0);
  ElevePilier(e, lve, a, 4);
  ElevePilier(e, autre, a, 0);
  // A pupil's record is unique per pillar, stage and service: the second
  // without service is at another stage.
  const uint32_t r4 = ElevePilier(e, lve, Palier(u"P4"), 0);
  const std::string LAppel =
      "Tableau.SupprimerTableau [" + S(r1) + "," + S(r4) + "] " + S(OOT_ContinuerSiErreur) + " 1";
  const std::string KTitre = "{VerifierExistenceDuServicePourLePilierLVE - (";
  struct TCas {
    const char* Nom;
    int Succes, Erreurs;  // -1: no array result
    bool Echec;
    std::string Bilan;
  };
  // Without an array result the two relations sent count as corrected. With one, its own successes
  // and errors are counted. A refused call counts as a single failure although two relations were
  // in the list.
  const TCas LCas[] = {
      {"sans résultat de tableau", -1, 0, false, KTitre + "2 corrigées, 0 non corrigées)}"},
      {"comptes du résultat", 1, 1, false, KTitre + "1 corrigées, 1 non corrigées)}"},
      {"appel en échec", -1, 0, true, KTitre + "0 corrigées, 1 non corrigées)}"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Services->ResultatTableau = nullptr;
    if (c.Succes >= 0) {
      auto r = Nouveau<TResultatOperationTableau>();
      for (int i = 0; i < c.Succes; ++i) r->IncrementerSucces();
      for (int i = 0; i < c.Erreurs; ++i) r->AjouterNumeroEnErreur(r4);
      Services->ResultatTableau = r;
    }
    // A refusal added by one case would carry over to the next, so the set is emptied before each
    // case decides whether the call fails.
    Journal.Echecs.clear();
    if (c.Echec) Journal.Echecs.insert(LAppel);
    EXPECT_EQ(Executer(&L::VerifierExistenceDuServicePourLePilierLVE), c.Bilan);
    EXPECT_EQ(Appels(), LAppel);
  }
}

TEST_F(PatcheursNotation, ItemCompetence7Domaine1) {
  // Without the element of the pillar at the stage, nothing.
  EXPECT_EQ(Executer(&L::VerifierExistenceItemCompetence7Domaine1), "");
  const uint32_t p = Pilier(u"Autoini"), a = Palier(u"P3");
  TypeElementPilierDeCompetence x;
  x.NumeroPilierDeCompetence = p;
  // An element of this pillar at another stage, created first so that a search on the pillar alone
  // would pick it. The call expected below names the element created at stage P3.
  x.NumeroPalier = Palier(u"P4");
  Creer(Base->XiElementPilierDeCompetence(), x);
  x.NumeroPalier = a;
  const uint32_t LElement = Creer(Base->XiElementPilierDeCompetence(), x);
  EXPECT_EQ(Executer(&L::VerifierExistenceItemCompetence7Domaine1),
            "{VerifierExistenceItemCompetence7Domaine1 - (1 corrigées, 0 non corrigées)}");
  EXPECT_EQ(Appels(), "Competence.Creer " + S(LElement) +
                          " 3 Savoir s\u2019autoévaluer et être capable de décrire ses intérêts, "
                          "ses compétences et "
                          "ses acquis 2010AI1-3 1");
  TypeCompetence c;
  c.IdCompetence = u"2010AI1-3";
  // The journaling service created no row, so the test adds the competence itself. With its
  // identifier present, the routine has nothing left to do.
  Creer(Base->XiCompetence(), c);
  EXPECT_EQ(Executer(&L::VerifierExistenceItemCompetence7Domaine1), "");
  EXPECT_EQ(Appels(), "");
}

TEST_F(PatcheursNotation, IdentifiantsEtLibellesNommes) {
  struct TCas {
    const char16_t* IdLPC;
    const char16_t* IdCompetence;
    const char* Nouveau;  // empty: untouched
  };
  // 3232 on MA7 becomes 323 and 2451 on IE8 becomes 2453. The other three have neighbouring
  // identifiers and must stay, which would show a comparison that is too loose. The calls are
  // journaled with the new identifier.
  const TCas LCas[] = {
      // An item's external identifier is unique: the untouched ones bear
      // another.
      {u"3232", u"MA7", "323"}, {u"3233", u"MA8", ""}, {u"2451", u"IE8", "2453"},
      {u"2454", u"IE9", ""},    {u"2452", u"IE7", ""},
  };
  std::string LAttendu;
  int32_t LOrdre = 0;
  for (const TCas& c : LCas) {
    TypeCompetence x;
    x.IdLPC = c.IdLPC;
    x.IdCompetence = c.IdCompetence;
    x.Ordre = ++LOrdre;
    const uint32_t n = Creer(Base->XiCompetence(), x);
    if (*c.Nouveau)
      LAttendu += (LAttendu.empty() ? "" : "|") +
                  ("Competence.ModifierSurModele " + S(n) + " " + c.Nouveau);
  }
  EXPECT_EQ(Executer(&L::CorrigerIdentifiantsLPCCompetences), "");
  EXPECT_EQ(Appels(), LAttendu);

  const UString LLibelle =
      u"Quand il s\u2019exprime sur Internet, l\u2019élève identifie le public auquel il "
      u"s\u2019adresse et utilise le "
      u"niveau de langue approprié. Il comprend dans quel type de sphère il situe sa communication "
      u"(notamment "
      u"publique ou privée, professionnelle ou personnelle)";
  auto SousItem = [&](const char16_t* AId, const UString& ALibelle) {
    TypeSousItem s;
    s.IdSousItem = AId;
    s.Libelle = ALibelle;
    s.Ordre = ++LOrdre;
    return Creer(Base->XiSousItem(), s);
  };
  const uint32_t s1 = SousItem(u"BO2011_82", u"Quand il s'exprime sur Internet");
  // A sub-item's identifier is unique: the one already right bears another.
  SousItem(u"BO2011_83", LLibelle);
  SousItem(u"BO2011_81", u"autre");
  EXPECT_EQ(Executer(&L::CorrigerLibelleSousItemBO2011), "");
  // The expected length is taken from the full label above. The sub-items with other identifiers
  // get no call, whatever their label.
  EXPECT_EQ(Appels(),
            "SousItem.ModifierLibelle " + S(s1) + " " + S(static_cast<uint32_t>(LLibelle.size())));
}

TEST_F(PatcheursNotation, PaliersPiliers) {
  auto Relation = [&](bool ALectureSeule, bool ADepuisXML) {
    // Two zeros give each relation a stage and a pillar of its own, so the three can exist side by
    // side. The flags are set in a second step because the creation helper does not take them.
    const uint32_t n = PalierPilier(0, 0);
    TypeRelationPalierPilierDeCompetence r = Base->XiRelationPalierPilierDeCompetence()->Article(n);
    r.LectureSeule = ALectureSeule;
    r.DepuisXML = ADepuisXML;
    Base->XiRelationPalierPilierDeCompetence()->Modifier(n, r);
    return n;
  };
  Relation(true, false);
  // The one relation that is both read-only and from XML, and the only one expected to be
  // activated. The relations before and after it have one flag each and must be left alone.
  const uint32_t n = Relation(true, true);
  Relation(false, true);
  EXPECT_EQ(Executer(&L::ActiverValidationDomainePaliers), "");
  EXPECT_EQ(Appels(), "PalierPilier.ModifierAvecValidationDomaine " + S(n) + " 1");

  TRequetesNotationEssai& q = AvecRequetes();
  const uint32_t p4 = Palier(u"P4"), p3 = Palier(u"P3"), infcom = Pilier(u"infcom");
  // The same pillar at stage P3 has the flag as well but gets no call; the change is expected at
  // stage P4 alone, where the queries find no sub-item.
  PalierPilier(p3, infcom, true);
  const uint32_t r = PalierPilier(p4, infcom, true);
  EXPECT_EQ(Executer(&L::CorrigerAvecSousItemsINFCOM), "");
  EXPECT_EQ(Appels(), "PalierPilier.ModifierAvecSousItems " + S(r) + " 0");
  // The first run journaled the change without writing it, so the relation still has its flag. The
  // silence of the second run is therefore due to the sub-item now found for this pillar and
  // stage.
  q.SousItems[{infcom, p4}] = {1};
  EXPECT_EQ(Executer(&L::CorrigerAvecSousItemsINFCOM), "");
  EXPECT_EQ(Appels(), "");
}

// --- Streams and the report book.

// The standard short labels, by origin.
const char16_t* const KLibellesStd[42] = {
    u"6ème",
    u"5ème",
    u"4ème (y.c. technologiques)",
    u"3ème (y.c. technologiques et projet professionnel)",
    u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)",
    u"Total des SEGPA",
    u"Seconde de détermination",
    u"Autres secondes (techno spécifique, BT et spéciale)",
    u"1ère S",
    u"1ère L",
    u"1ère ES",
    u"1ère STI2D",
    u"1ère STL",
    u"1ère ST2S",
    u"1ère STD2A",
    u"Autres 1ère technologiques",
    u"1ère d'adaptation",
    u"Terminale S",
    u"Terminale L",
    u"Terminale ES",
    u"Terminale STI2D",
    u"Terminale STL",
    u"Terminale ST2S",
    u"Terminale STD2A",
    u"Autres terminales technologiques",
    u"1ère année de CAP (en 2 ans) production",
    u"1ère année de CAP (en 2 ans) services",
    u"2ème année de CAP (en 2 ans) production",
    u"2ème année de CAP (en 2 ans) services",
    u"2nde professionnelle (BEP en 2 ans) production",
    u"2nde professionnelle (BEP en 2 ans) services",
    u"Terminale professionnelle (BEP en 2 ans) production",
    u"Terminale professionnelle (BEP en 2 ans) services",
    u"1ère professionnelle (BAC PRO en 3 ans) production",
    u"1ère professionnelle (BAC PRO en 3 ans) services",
    u"Terminale professionnelle (BAC PRO en 3 ans) production",
    u"Terminale professionnelle (BAC PRO en 3 ans) services",
    u"4ème technologique",
    u"3ème technologique et à voie professionnelle",
    u"Autres niveaux de second cycle professionnel",
    u"1ère STMG",
    u"Terminale STMG",
};

TEST_F(PatcheursNotation, LibellesDesFilieresPredefinies) {
  std::vector<uint32_t> LFilieres;
  // Origins 1 to 42 are created in order, so the stream of origin o is at index o - 1, both in
  // this list and in the table of standard labels.
  for (int o = 1; o <= 42; ++o)
    LFilieres.push_back(Filiere(static_cast<TypeOrigineCreationFiliere>(o),
                                u"ancien " + DepuisUtf8(std::to_string(o))));
  const uint32_t LUtilisateur = Filiere(OCF_Utilisateur, u"à moi");
  // A failure is dropped and the next stream goes on.
  Journal.Echecs.insert("Filiere.ModifierLibelleCourt " + S(LFilieres[0]));
  EXPECT_EQ(Executer(&L::ReinitialiserLibellesFilieres), "");
  // The refused stream counts among the 42 calls since it was attempted, and the user's stream is
  // not called. The label check that follows starts at 2 because the first stream kept its old
  // label.
  EXPECT_EQ(Journal.Appels.size(), 42u);
  for (int o = 2; o <= 42; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(Base->XiFiliere()->Article(LFilieres[o - 1]).LibelleCourt,
              UString(KLibellesStd[o - 1]));
  }
  EXPECT_EQ(Base->XiFiliere()->Article(LUtilisateur).LibelleCourt, u"à moi");
}

TEST_F(PatcheursNotation, OriginesDesFilieres) {
  const uint32_t x1 = Filiere(OCF_Pre_Lycee_1ereS, u"Première S");
  // The origin of the first predefined stream is to pass to this user's stream, which bears the
  // standard label and is of the same kind. The second predefined stream finds no such match and
  // is relabelled instead, and the third already has its label and gets no call.
  const uint32_t y1 = Filiere(OCF_Utilisateur, u"1ère S");
  const uint32_t x2 = Filiere(OCF_Pre_Lycee_1ereL, u"Première L");
  // The stream bearing the label is of another kind: not taken.
  Filiere(OCF_Utilisateur, u"1ère L", College);
  Filiere(OCF_Pre_Lycee_1ereES, u"1ère ES");
  EXPECT_EQ(Executer(&L::ReaffecterOriginesFilieres), "");
  EXPECT_EQ(Appels(), "Filiere.Modifier " + S(y1) + " " + S(OCF_Pre_Lycee_1ereS) +
                          "|Filiere.ModifierLibelleCourt " + S(x2));
  EXPECT_EQ(Base->XiFiliere()->Article(x2).LibelleCourt, u"1ère L");
  (void)x1;
}

TEST_F(PatcheursNotation, LivretScolaire) {
  TypeMetaMatiere m;
  Base->XiMetaMatiere()->ValeursParDefaut(m);
  m.OrigineCreation = OCMM_Pre_HistoireGeographie;
  m.Libelle = u"HISTOIRE-GÉOGRAPHIE";
  const uint32_t LHG = Creer(Base->XiMetaMatiere(), m);
  m.OrigineCreation = OCMM_Utilisateur;
  m.Libelle = u"AUTRE";
  const uint32_t LAutre = Creer(Base->XiMetaMatiere(), m);
  const uint32_t fS = Filiere(OCF_Pre_Lycee_1ereS, u"1ère S"),
                 fL = Filiere(OCF_Pre_Lycee_1ereL, u"1ère L");
  int32_t LRang = 0;  // display ranks are unique within a stream and kind
  auto Enseignement = [&](uint32_t AFiliere, uint32_t AMeta, TypeGenreEnseignement AGenre) {
    TypeEnseignementLivretScolaire e;
    e.NumeroFiliere = AFiliere;
    e.NumeroMetaMatiere = AMeta;
    e.GenreEnseignement = AGenre;
    e.RangAffichage = ++LRang;
    return Creer(Base->XiEnseignementLivretScolaire(), e);
  };
  // Already of the specific kind, so it is not moved. Of the stream's three teachings, the one in
  // common teaching with the history and geography meta-subject is the one to move.
  Enseignement(fS, LHG, EnsSpecifique);
  const uint32_t eS = Enseignement(fS, LHG, EnsCommun);
  Enseignement(fS, LAutre, EnsCommun);
  const uint32_t eL = Enseignement(fL, LHG, EnsCommun);
  // The third stream is missing: the routine raises after the first two.
  EXPECT_THROW(Executer(&L::DeplacerHistoireGeographieLivretScolaire), Exception);
  const std::string g = " " + S(EnsSpecifique) + " ";
  EXPECT_EQ(Appels(),
            "Enseignement.Deplacer " + S(eS) + g + "3|Enseignement.Deplacer " + S(eL) + g + "3");
  const uint32_t fES = Filiere(OCF_Pre_Lycee_1ereES, u"1ère ES");
  // The stream now exists but has no teaching to move, and that is enough for the routine to raise
  // again.
  EXPECT_THROW(Executer(&L::DeplacerHistoireGeographieLivretScolaire), Exception);
  const uint32_t eES = Enseignement(fES, LHG, EnsCommun);
  EXPECT_NO_THROW(Executer(&L::DeplacerHistoireGeographieLivretScolaire));
  // The moves of the first two streams appear again because the service journals them without
  // changing the rows. The rank passed is 3 for those streams and 2 for this one.
  EXPECT_EQ(Appels(), "Enseignement.Deplacer " + S(eS) + g + "3|Enseignement.Deplacer " + S(eL) +
                          g + "3|Enseignement.Deplacer " + S(eES) + g + "2");

  // Correspondences: each class of a stream with teachings.
  const uint32_t c1 = Classe(u"1S"), c2 = Classe(u"SANS"), c3 = Classe(u"1ES");
  // The first class gets a stream with teachings and the third a stream that has none. The second
  // class stays without a stream. One call is expected out of the three classes.
  for (auto [c, f] : {std::pair{c1, fS}, std::pair{c3, Filiere(OCF_Utilisateur, u"VIDE")}}) {
    TypeClasse k = Base->XiClasse()->Article(c);
    k.NumeroFiliere = f;
    Base->XiClasse()->Modifier(c, k);
  }
  (void)c2;
  EXPECT_EQ(Executer(&L::CreerCorrespondancesLivretScolaire), "");
  // The meta-subjects follow the stream's teachings one for one, in their display order. History
  // and geography has a specific and a common teaching there, so its number comes twice.
  EXPECT_EQ(Appels(), "Correspondance.Creer " + S(fS) + " " + S(c1) + " " + S(LHG) + " " + S(LHG) +
                          " " + S(LAutre));

  TRequetesNotationEssai& q = AvecRequetes();
  // A correspondence names an existing service and pupil, each key once.
  const uint32_t LAvecSous = ServiceNotation(Matiere(u"AVEC SOUS", 0)),
                 LSansSous = ServiceNotation(Matiere(u"SANS SOUS", 0));
  auto Correspondance = [&](uint32_t AService, const char16_t* AEleve) {
    TypeCorrespondanceLivretScolaire x;
    x.NumeroMetaMatiere = LHG;
    x.NumeroService = AService;
    // A new pupil for each correspondence keeps the keys distinct while the service and
    // meta-subject repeat.
    x.NumeroEleve = Eleve(AEleve);
    return Creer(Base->XiCorrespondanceLivretScolaire(), x);
  };
  // This service has others attached to it, and the one without an entry reads as having none. Its
  // two correspondences are expected in a single deletion that continues after an error, while
  // those of the other service stay.
  q.Rattaches[LAvecSous] = {21, 22};
  Correspondance(LSansSous, u"UN");
  const uint32_t k1 = Correspondance(LAvecSous, u"DEUX");
  Correspondance(LSansSous, u"TROIS");
  const uint32_t k2 = Correspondance(LAvecSous, u"QUATRE");
  EXPECT_EQ(Executer(&L::SupprimerCorrespondancesServicesAvecSousServices), "");
  EXPECT_EQ(Appels(), "Correspondance.SupprimerTableau [" + S(k1) + "," + S(k2) + "] " +
                          S(OOT_ContinuerSiErreur));
}

}  // namespace patcheurs_notation_essai
}  // namespace tessaron
