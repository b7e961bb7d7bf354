// The national import object: its state, progress, failure wrapping, the
// record of created and modified articles, and the correspondence steps,
// which link the base's records to the establishment's staging records
// without creating anything (but the untreated staging subjects).
#include "school/exchange/TraitementImport.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Discipline.h"
#include "school/interfaces/structure/ServiceSco_DivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_MEF.h"
#include "school/interfaces/structure/ServiceSco_MatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_Modalite.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_ProfesseurGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationCoursServiceGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurProfesseurGEP.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/queries/structure/RequetesStructuresGEP.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

// Matches the records of a base with the staging records of one establishment, by existing links,
// then by stored numbers, codes or names, and writes the links through services. The runs chain
// the steps in an order that matters, since the course step reads the links left by the subject
// and class steps. A staging record that finds its partner is marked as treated, and the subject
// step then transfers those left unmarked. Most steps run inside a wrapper that turns a failure
// into an error named after the step. Recording of articles and progress are optional and do
// nothing when their objects are absent.
TS_RESOURCESTRING(RS_TraitementImportDonnees, u"Traitement des données %s : %s");
TS_RESOURCESTRING(RS_ImportErreurDisciplines, u"Erreur au transfert des disciplines");
TS_RESOURCESTRING(RS_ImportErreurMatieres, u"Erreur au transfert des matières");
TS_RESOURCESTRING(RS_ImportErreurModalites, u"Erreur au transfert des modalités");
TS_RESOURCESTRING(RS_ImportErreurProfesseurs, u"Erreur au transfert des professeurs");
TS_RESOURCESTRING(RS_ImportErreurDivisions, u"Erreur au transfert des divisions");
TS_RESOURCESTRING(RS_ImportErreurMEF, u"Erreur au transfert des MEF");
TS_RESOURCESTRING(RS_ImportCoursRefuse, u"Modalité d'élection refusée pour le cours %d");

namespace traitement_import {

// Runs AEtape; any failure becomes the step's error, its cause kept.
template <class F>
void EnveloppeEtapeImport(const TChaineRessource& AMessage, F&& AEtape) {
  // Catches what derives from std::exception; other thrown types pass through unchanged. Service
  // calls made before the failure are not undone here.
  try {
    AEtape();
  } catch (const std::exception& e) {
    // The step's text comes first and the original message travels as the cause, so a refused
    // course is reported under the modality step together with its number.
    throw EErreurTraitementTransfertTableXiSco(Charger(AMessage), MessageDe(e));
  }
}

// The rows of a table, copied before a loop whose services change it.
template <class TTable>
std::vector<uint32_t> ArticlesImport(TTable* ATable) {
  // Copies numbers, not rows: the loops fetch a row when its turn comes and so see what earlier
  // turns changed. Placeholder rows are copied too, which is why several loops skip them.
  std::vector<uint32_t> r;
  for (uint32_t n : *ATable) r.push_back(n);
  return r;
}

// A set of election modalities as bits in the order of the enumeration.
using TypeBitsModaliteImport = uint32_t;
// Value 0 gives 1 and value 3 gives 8, so the set of both is 9. The enumeration's values must stay
// below 32 to fit the type.
constexpr TypeBitsModaliteImport BitModaliteImport(TypeModaliteDElection m) {
  return TypeBitsModaliteImport{1} << static_cast<int>(m);
}
// The current modality when the set has it, else its first member.
TypeModaliteDElection ChoisirModaliteImport(TypeBitsModaliteImport AEnsemble,
                                            TypeModaliteDElection ACourante) {
  // AEnsemble must not be empty, or the search below would find no bit to stop at; the caller
  // tests for 0 first. With bits 1 and 3 set, a current modality of 3 is kept, while a current
  // modality of 0 gives 1.
  if (AEnsemble & BitModaliteImport(ACourante)) return ACourante;
  int i = 0;
  while (!(AEnsemble & (TypeBitsModaliteImport{1} << i))) ++i;
  return static_cast<TypeModaliteDElection>(i);
}

std::vector<uint32_t> EnVecteurImport(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> r;
  for (uint32_t n : AEnsemble) r.push_back(n);
  return r;
}

}  // namespace traitement_import

using namespace traitement_import;

// --- TInfosImport

void TInfosImport::AjouterInfo(const UString& ANomDonnees, TCustomXi* AXiTable) {
  // Registers a table, which has to happen before its articles are recorded. A second call for the
  // same table keeps the first name and the numbers already gathered.
  FInfos.try_emplace(AXiTable, TypeInfoTable{ANomDonnees, {}, {}});
}

void TInfosImport::AjouterArticleCree(TCustomXi* AXiTable, uint32_t ANumeroArticle) {
  // Articles of a table that was not registered are dropped silently.
  if (auto i = FInfos.find(AXiTable); i != FInfos.end()) i->second.XiCrees.Add(ANumeroArticle);
}

void TInfosImport::AjouterArticleModifie(TCustomXi* AXiTable, uint32_t ANumeroArticle) {
  auto i = FInfos.find(AXiTable);
  // An article created during the import is not also listed as modified: 12 recorded as created,
  // then as modified, appears among the created alone. This relies on the creation being recorded
  // first.
  if (i == FInfos.end() || i->second.XiCrees.Contains(ANumeroArticle)) return;
  i->second.XiModifies.Add(ANumeroArticle);
}

std::vector<uint32_t> TInfosImport::ArticlesCrees(TCustomXi* AXiTable) const {
  auto i = FInfos.find(AXiTable);
  // An unregistered table gives the same empty list as a table without creations.
  if (i == FInfos.end()) return {};
  return EnVecteurImport(i->second.XiCrees);
}

std::vector<uint32_t> TInfosImport::ArticlesModifies(TCustomXi* AXiTable) const {
  auto i = FInfos.find(AXiTable);
  if (i == FInfos.end()) return {};
  return EnVecteurImport(i->second.XiModifies);
}

// --- The object

TTraitementImportStsSiecleBaseXiSco::TTraitementImportStsSiecleBaseXiSco(
    TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissementBase, TInfosImport* AInfosImport,
    IPtr<IProgression> AProgression, IPtr<IAffScoCorrespondance> AAffScoCorrespondance)
    : FBaseXiSco(ABaseXiSco),
      FNumeroEtablissementBase(ANumeroEtablissementBase),
      FProgression(std::move(AProgression)),
      FInfosImport(AInfosImport),
      FAffScoCorrespondance(std::move(AAffScoCorrespondance)) {}

// The delegated constructor sets the common state, and a delegating constructor can initialise
// nothing else in its list, hence the assignments in the body.
TTraitementImportStsSiecleBaseXiSco::TTraitementImportStsSiecleBaseXiSco(
    TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissementBase, TInfosImport* AInfosImport,
    IPtr<IProgression> AProgression, const TypeEnsembleCardinal& ADivisionGep,
    IPtr<IAffScoCorrespondance> AAffScoCorrespondance)
    : TTraitementImportStsSiecleBaseXiSco(ABaseXiSco, ANumeroEtablissementBase, AInfosImport,
                                          std::move(AProgression),
                                          std::move(AAffScoCorrespondance)) {
  FDivisionGep = ADivisionGep;
  // Kept apart from the set, so an empty set of divisions still counts as a filter and differs
  // from having none.
  FFiltreDivisionGep = true;
}

void TTraitementImportStsSiecleBaseXiSco::DebuterEtape(const TChaineRessource& ALibelle,
                                                       uint32_t ANombre) {
  // Without a progress object the texts are not even built.
  if (!FProgression) return;
  UString LApplication;
  // The application information may be absent; its name then stays empty in the text.
  if (IPtr<IInformationApplication> i = GetInformationApplication())
    LApplication = i->GetNomApplication();
  FProgression->SetTexteInfoProgression(
      Format(RS_TraitementImportDonnees, {LApplication, Charger(ALibelle)}));
  // The value goes back to 0 before the new maximum is set, so a step of 50 that follows one of
  // 200 does not start with a value above its maximum.
  FProgression->SetValeur(0);
  FProgression->SetValeurMax(ANombre);
}

void TTraitementImportStsSiecleBaseXiSco::AvancerProgression(uint32_t ANombre) {
  if (FProgression) FProgression->Progresser(ANombre);
}

void TTraitementImportStsSiecleBaseXiSco::Cree(TCustomXi* ATable, uint32_t ANumero) {
  if (FInfosImport) FInfosImport->AjouterArticleCree(ATable, ANumero);
}

void TTraitementImportStsSiecleBaseXiSco::Modifie(TCustomXi* ATable, uint32_t ANumero) {
  if (FInfosImport) FInfosImport->AjouterArticleModifie(ATable, ANumero);
}

// Callers take 0 as no civility to copy.
uint32_t TTraitementImportStsSiecleBaseXiSco::CiviliteDuProfesseurGEP(uint32_t AProfesseurGEP) {
  return FBaseXiSco->RequetesStructuresGEP()->CiviliteDeProfesseurGEP(AProfesseurGEP);
}

// --- The runs

void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondances(
    const TypeEnsembleDonneesImportSTS& ADonnesAIgnorer) {
  // stsEnseignants governs two steps, disciplines and teachers. The election modalities, the
  // course modalities and the final rule run whatever is ignored.
  auto Ignore = [&](TypeDonneeImportSTS d) { return ADonnesAIgnorer.contains(d); };
  if (!Ignore(TypeDonneeImportSTS::stsEnseignants)) EtablirCorrespondancesDisciplines();
  if (!Ignore(TypeDonneeImportSTS::stsMef)) EtablirCorrespondancesMEF();
  EtablirCorrespondancesModalites();
  if (!Ignore(TypeDonneeImportSTS::stsEnseignants)) EtablirCorrespondancesProfesseurs();
  if (!Ignore(TypeDonneeImportSTS::stsMatieres)) EtablirCorrespondancesMatieres();
  if (!Ignore(TypeDonneeImportSTS::stsClasses)) EtablirCorrespondancesStructures();
  // Has to follow the subjects and the structures, because it reads the staging subject of each
  // course and the staging division of its classes. When those steps are ignored, it works with
  // the links already in the base.
  EtablirCorrespondancesModalitesCours();
  // Runs last, on the links as the steps left them, and outside the wrapper: an exception from the
  // rule reaches the caller as it is.
  VerifierPrecisionDeGroupe();
}

void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondancesPourSTS(
    bool AUniquementPourGroupe) {
  // With true, the run is limited to classes, parts and groups. Unlike the full run, this one
  // leaves out disciplines, course modalities and the rule.
  if (!AUniquementPourGroupe) {
    EtablirCorrespondancesMEF();
    EtablirCorrespondancesModalites();
    EtablirCorrespondancesProfesseurs();
    EtablirCorrespondancesMatieres();
  }
  EtablirCorrespondancesStructures();
}

void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondancesStructures() {
  // Groups come last because a group that agrees with its staging group also sets the divisions of
  // its parts. Were the parts treated afterwards, their own stored names would decide again and
  // could replace those divisions.
  EtablirCorrespondancesClasses();
  EtablirCorrespondancesPartiesDeClasse();
  EtablirCorrespondancesGroupes();
}

// The rule stays silent until the course verifier registers it.
void TTraitementImportStsSiecleBaseXiSco::VerifierPrecisionDeGroupe() {
  // The rule is found by these two texts, so they must stay identical to those used at
  // registration; a mismatch skips the check without a message.
  const TypeExecutionRegleVerification LRegle = TRegistreReglesVerification::Trouver(
      u"TVerificateurCours", u"VerifierPrecisionDeGroupeSiUnSeulProfesseur");
  if (!LRegle) return;
  IPtr<IErreur> LErreurs;
  LRegle(FBaseXiSco, LErreurs);
}

// --- The correspondence steps

void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondancesDisciplines() {
  EnveloppeEtapeImport(RS_ImportErreurDisciplines, [&] {
    TXiDiscipline* D = FBaseXiSco->XiDiscipline();
    IPtr<IServiceDiscipline> s = ServiceRequis<IServiceDiscipline>(FBaseXiSco);
    for (uint32_t d : ArticlesImport(D)) {
      // Matches by name alone. A discipline whose name is not found keeps the link it had, unlike
      // classes and groups, whose link is then set to 0.
      const uint32_t g = FBaseXiSco->XiDisciplineGEP()->GetNumeroParNom(D->Article(d).Nom);
      if (g != 0) s->ModifierDisciplineGEP(d, g);
    }
  });
}

void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondancesMEF() {
  EnveloppeEtapeImport(RS_ImportErreurMEF, [&] {
    TXiMEF* M = FBaseXiSco->XiMEF();
    IPtr<IServiceMEF> s = ServiceRequis<IServiceMEF>(FBaseXiSco);
    for (uint32_t m : ArticlesImport(M)) {
      const TypeMEF r = M->Article(m);
      // Both codes go into the search, and a MEF without a match keeps its present link.
      const uint32_t g = FBaseXiSco->XiMEFGEP()->GetNumeroParCodes(r.Code, r.Code2);
      if (g != 0) s->ModifierMEFGEP(m, g);
    }
  });
}

void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondancesModalites() {
  EnveloppeEtapeImport(RS_ImportErreurModalites, [&] {
    // The whole matching is left to the service; this step adds the named error.
    ServiceRequis<IServiceModalite>(FBaseXiSco)->TraiterCorrespondances();
  });
}

// Through its link, its dereferenced link's individual number, else its
// name when no link already keeps that staging teacher's number; then no
// link without a living staging teacher is left, in any establishment.
void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondancesProfesseurs() {
  EnveloppeEtapeImport(RS_ImportErreurProfesseurs, [&] {
    const uint32_t E = FNumeroEtablissementBase;
    TXiProfesseur* P = FBaseXiSco->XiProfesseur();
    TXiProfesseurGEP* PG = FBaseXiSco->XiProfesseurGEP();
    TXiRelationProfesseurProfesseurGEP* R = FBaseXiSco->XiRelationProfesseurProfesseurGEP();
    IPtr<IServiceRelationProfesseurProfesseurGEP> sr =
        ServiceRequis<IServiceRelationProfesseurProfesseurGEP>(FBaseXiSco);
    IPtr<IServiceProfesseurGEP> spg = ServiceRequis<IServiceProfesseurGEP>(FBaseXiSco);
    for (uint32_t p : ArticlesImport(P)) {
      // The two placeholder teachers stand for nobody and must not be matched by name.
      if (p == P->NumeroProfesseurVide() || p == P->NumeroProfesseurNonDesigne()) continue;
      // A link already valid in this establishment wins, and the searches below are then skipped.
      uint32_t G = R->GetProfesseurGEPDansEtablissement(p, E);
      if (G == 0) {
        for (uint32_t rel : R->ListerParProfesseur(p)) {
          const TypeRelationProfesseurProfesseurGEP r = R->Article(rel);
          // A link whose staging number is 0 has lost its record but still carries the individual
          // number, which can find the teacher again. Links with a number are left alone here.
          if (r.NumeroProfesseurGEP != 0) continue;
          G = PG->GetNumeroParIndividu(E, r.NumeroIndividuGEP);
          // Deleted whether or not the individual was found. If it was, a new link is created
          // further down; if not, the name is tried, and the old link can no longer block that
          // search.
          sr->Supprimer(rel);
          // One dereferenced link is used per teacher, and leaving at once avoids going on after
          // the deletion. Others that remain are removed by the cleaning at the end.
          break;
        }
      }
      if (G == 0) {
        const TypeProfesseur LProf = P->Article(p);
        const uint32_t T = PG->GetNumeroParNomPrenom(E, LProf.Nom, LProf.Prenom);
        // Prevents two teachers from sharing one staging record by name. If two have the same name
        // and first name, the first is linked in its turn; the second then finds the individual
        // number in use and stays without a link.
        if (T != 0 && !R->ExisteIndividuGEP(PG->Article(T).NumeroIndividu, E)) {
          G = T;
          // The civility is copied on a match by name alone, not for a teacher found through a
          // link, and 0 does not overwrite the present one.
          if (const uint32_t c = CiviliteDuProfesseurGEP(T); c != 0)
            ServiceRequis<IServiceProfesseur>(FBaseXiSco)->ModifierCivilite(p, c);
        }
      }
      if (G == 0) continue;
      // When G came from an existing link, the relation is there already and must not be created
      // twice.
      if (R->GetNumeroRelation(p, G) == 0) {
        uint32_t LCree = 0;
        sr->Creer(p, G, PG->Article(G).NumeroIndividu, LCree);
      }
      // Also marks the staging teachers that were linked before this run.
      spg->ModifierTraite(G, true);
    }
    // Collected first and deleted afterwards, since deleting rows while walking the same table
    // would disturb the walk. This must stay after the teachers' loop, which still needs the
    // individual numbers kept in dereferenced links.
    std::vector<uint32_t> LMortes;
    for (uint32_t rel : *R) {
      const uint32_t g = R->Article(rel).NumeroProfesseurGEP;
      // Covers both kinds of dead link: number 0, and a number whose staging teacher is gone.
      if (g == 0 || !PG->ArticleExiste(g)) LMortes.push_back(rel);
    }
    if (!LMortes.empty()) sr->SupprimerTableau(LMortes, OOT_AnnulerSiErreur);
  });
}

// Relinked through its link, its dereferenced link's matricule, else its
// code; then every untreated staging subject gets a subject when none
// corresponds.
void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondancesMatieres() {
  EnveloppeEtapeImport(RS_ImportErreurMatieres, [&] {
    const uint32_t E = FNumeroEtablissementBase;
    TXiMatiereGEP* MG = FBaseXiSco->XiMatiereGEP();
    TXiRelationMatiereMatiereGEP* R = FBaseXiSco->XiRelationMatiereMatiereGEP();
    IPtr<IServiceRelationMatiereMatiereGEP> sr =
        ServiceRequis<IServiceRelationMatiereMatiereGEP>(FBaseXiSco);
    IPtr<IServiceMatiereGEP> smg = ServiceRequis<IServiceMatiereGEP>(FBaseXiSco);
    for (uint32_t m : ArticlesImport(FBaseXiSco->XiMatiere())) {
      uint32_t G = 0;
      if (const uint32_t rel = R->GetRelationDansEtablissement(m, E); rel != 0) {
        // The staging number is read before the link is deleted. The link is created again below,
        // which renews the code and matricule stored with it.
        G = R->Article(rel).NumeroMatiereGEP;
        sr->Supprimer(rel);
      } else {
        // Without a link in this establishment, the first dereferenced link is tried through its
        // matricule, then deleted whatever the outcome.
        for (uint32_t d : R->ListerParMatiere(m)) {
          const TypeRelationMatiereMatiereGEP r = R->Article(d);
          if (r.NumeroMatiereGEP != 0) continue;
          G = MG->GetNumeroParMatricule(E, r.MatriculeMatiereGEP);
          sr->Supprimer(d);
          break;
        }
        // The code is the last resort, tried when neither kind of link gave a staging subject; a
        // subject with a link in this establishment does not reach it.
        if (G == 0) G = MG->GetNumeroParCode(E, FBaseXiSco->XiMatiere()->Article(m).Code);
      }
      if (G == 0) continue;
      const TypeMatiereGEP g = MG->Article(G);
      uint32_t LCree = 0;
      sr->Creer(m, G, g.Code, g.Matricule, LCree);
      // The loop below relies on this mark: without it, a staging subject that has just been
      // linked would be transferred as well.
      smg->ModifierTraite(G, true);
    }
    // Must follow the linking of the base's subjects. With staging subjects 4, 7 and 9, of which 4
    // and 9 are marked, 7 alone is transferred.
    for (uint32_t G : MG->ListerParEtablissementBase(E))
      if (!MG->Article(G).Traite) TransfererMatiereGEP(G, true);
  });
}

void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondancesClasses() {
  EnveloppeEtapeImport(RS_ImportErreurDivisions, [&] {
    const uint32_t E = FNumeroEtablissementBase;
    TXiClasse* C = FBaseXiSco->XiClasse();
    TXiDivisionGEP* DG = FBaseXiSco->XiDivisionGEP();
    IPtr<IServiceClasse> sc = ServiceRequis<IServiceClasse>(FBaseXiSco);
    IPtr<IServiceDivisionGEP> sd = ServiceRequis<IServiceDivisionGEP>(FBaseXiSco);
    for (uint32_t c : C->ListerClassesDEtablissement(E)) {
      if (c == C->NumeroClasseVide()) continue;
      const TypeClasse r = C->Article(c);
      uint32_t D = 0;
      // The division name stored with the class comes before the class's own name.
      if (!r.NomDivisionGEP.empty()) D = DG->GetNumeroParNom(E, false, r.NomDivisionGEP);
      // A class may take the division bearing its own name unless some class already stores that
      // name as its division. So "6A" without a match goes to division "6A", but not when another
      // class has claimed it.
      if (D == 0 && C->ChercherClasseParNomDivisionGEP(r.Nom) == 0)
        D = DG->GetNumeroParNom(E, false, r.Nom);
      // Also called with 0, so a class whose division has disappeared from the staging data does
      // not keep an outdated link.
      sc->ModifierDivisionGEP(c, D, true);
      if (D != 0) sd->ModifierTraite(D, true);
    }
  });
}

void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondancesPartiesDeClasse() {
  EnveloppeEtapeImport(RS_ImportErreurDivisions, [&] {
    const uint32_t E = FNumeroEtablissementBase;
    TXiPartieDeClasse* PC = FBaseXiSco->XiPartieDeClasse();
    IPtr<IServicePartieDeClasse> sp = ServiceRequis<IServicePartieDeClasse>(FBaseXiSco);
    IPtr<IServiceDivisionGEP> sd = ServiceRequis<IServiceDivisionGEP>(FBaseXiSco);
    for (uint32_t p : ArticlesImport(PC)) {
      if (p == PC->NumeroPartieVide()) continue;
      const TypePartieDeClasse r = PC->Article(p);
      // Parts belong to an establishment through their class; those of other establishments keep
      // their links.
      if (FBaseXiSco->XiClasse()->GetNumeroEtablissementBase(r.NumeroClasse) != E) continue;
      // A part has no fallback on its own name: without a stored division name the result is 0,
      // and the call below removes the link.
      const uint32_t D = r.NomDivisionGEP.empty() ? 0
                                                  : FBaseXiSco->XiDivisionGEP()->GetNumeroParNom(
                                                        E, true, r.NomDivisionGEP);
      sp->ModifierDivisionGEP(p, D, true);
      if (D != 0) sd->ModifierTraite(D, true);
    }
  });
}

// A group keeps or takes the staging group of its name only when their
// compositions agree; otherwise it loses its link.
void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondancesGroupes() {
  EnveloppeEtapeImport(RS_ImportErreurDivisions, [&] {
    const uint32_t E = FNumeroEtablissementBase;
    TXiGroupe* Gr = FBaseXiSco->XiGroupe();
    TXiGroupeGEP* GG = FBaseXiSco->XiGroupeGEP();
    IPtr<IServiceGroupe> sg = ServiceRequis<IServiceGroupe>(FBaseXiSco);
    for (uint32_t g : ArticlesImport(Gr)) {
      if (g == Gr->NumeroGroupeVide()) continue;
      const TypeGroupe r = Gr->Article(g);
      // A group linked to another establishment's staging group is left untouched. A link to a
      // record that no longer exists gives a null pointer here and does not stop the treatment.
      if (const TypeGroupeGEP* l = GG->TrouverArticle(r.NumeroGroupeGEP);
          l && l->NumeroEtablissementBase != E)
        continue;
      // The first non-empty name decides, and the next ones are not tried if it is unknown in the
      // staging data. The reference points into r, which lives until the end of the turn.
      const UString& LNom =
          !r.NomGroupeGEP.empty() ? r.NomGroupeGEP : (!r.NomKIV.empty() ? r.NomKIV : r.NomMALVERO);
      const uint32_t LGEP = LNom.empty() ? 0 : GG->GetNumeroParNom(E, LNom);
      TypeCorrespondancePartieDivisionGEP LParties;
      // The test on LGEP comes first, so the compositions are not compared without a staging
      // group. The comparison also fills LParties, used below once the compositions agree.
      const bool LConcordent =
          LGEP != 0 &&
          FBaseXiSco->RequetesStructuresGEP()->CompositionsConcordent(g, LGEP, LParties);
      if (LConcordent) {
        IPtr<IServiceRelationCoursServiceGEP> sc =
            ServiceRequis<IServiceRelationCoursServiceGEP>(FBaseXiSco);
        // g is put in by hand because its new link is not written yet; h != g keeps it from
        // appearing twice when it was linked already.
        std::vector<uint32_t> LGroupes{g};
        for (uint32_t h : Gr->ListerGroupesDeGroupeGEP(LGEP))
          if (h != g) LGroupes.push_back(h);
        // Clears the course-to-service correspondences of this group and of the others that hold
        // the same staging group, before the link is set.
        for (uint32_t h : LGroupes)
          sc->SupprimerCorrespondancesRessourcesLieesA(TypeGenreRessource::Groupe, h, h, true,
                                                       false);
        IPtr<IServicePartieDeClasse> sp = ServiceRequis<IServicePartieDeClasse>(FBaseXiSco);
        // Gives the parts of the group the divisions found during the comparison.
        for (const auto& [LPartie, LDivision] : LParties)
          sp->ModifierDivisionGEP(LPartie, LDivision, true);
      }
      // Reached in both cases: on disagreement the 0 removes an earlier link, and the staging
      // group is not marked as treated by this turn.
      sg->ModifierGroupeGEP(g, LConcordent ? LGEP : 0);
      if (LConcordent) ServiceRequis<IServiceGroupeGEP>(FBaseXiSco)->ModifierTraite(LGEP, true);
    }
  });
}

// A normal course that is no father takes, among the election modalities
// its classes' staging MEF allow for its subject, its own when allowed,
// else the first: those all its classes allow, else those any allows.
void TTraitementImportStsSiecleBaseXiSco::EtablirCorrespondancesModalitesCours() {
  EnveloppeEtapeImport(RS_ImportErreurModalites, [&] {
    const uint32_t E = FNumeroEtablissementBase;
    TXiCours* Co = FBaseXiSco->XiCours();
    TXiClasse* C = FBaseXiSco->XiClasse();
    TXiRelationMatiereMEFGEP* RMM = FBaseXiSco->XiRelationMatiereMEFGEP();
    TXiRelationDivisionMEFGEP* RDM = FBaseXiSco->XiRelationDivisionMEFGEP();
    TypeDomaine LAnnee;
    // Covers the whole range of weeks, so a class attending for a few weeks counts as much as one
    // attending all year.
    LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
    IPtr<IServiceCours> s;
    for (uint32_t k : ArticlesImport(Co)) {
      const TypeCours r = Co->Article(k);
      if (r.StatutCours != TypeStatutCours::EnseignementNormal ||
          r.Parente == TypeParenteCours::CoursPere)
        continue;
      // 0 when the subject has no staging subject; every class then allows nothing and the course
      // keeps its modality.
      const uint32_t LMatiereGEP =
          FBaseXiSco->XiRelationMatiereMatiereGEP()->GetMatiereGEPDansEtablissement(r.NumeroMatiere,
                                                                                    E);
      std::vector<uint32_t> LClasses;
      FBaseXiSco->RequetesCoursDeRessource()->ClassesDuCours(k, LAnnee, LClasses);
      bool LUne = false;
      TypeBitsModaliteImport I = ~TypeBitsModaliteImport{0}, U = 0;
      for (uint32_t c : LClasses) {
        // Classes of other establishments neither restrict nor widen the choice.
        if (C->GetNumeroEtablissementBase(c) != E) continue;
        TypeBitsModaliteImport S = 0;
        const uint32_t LDivision = C->Article(c).NumeroDivisionGEP;
        // A class without a staging division contributes an empty set. That empties the
        // intersection, but the union still keeps what the other classes allow.
        if (LMatiereGEP != 0 && LDivision != 0)
          for (uint32_t LMEF : RDM->ListerMEFDeDivision(LDivision))
            for (uint32_t rel : RMM->ListerParMatiereEtMEF(LMatiereGEP, LMEF))
              S |= BitModaliteImport(RMM->Article(rel).ModaliteDElection);
        LUne = true;
        I &= S;
        U |= S;
      }
      if (!LUne) continue;
      const TypeBitsModaliteImport LChoix = I != 0 ? I : U;
      // Guards ChoisirModaliteImport, which needs at least one bit.
      if (LChoix == 0) continue;
      const TypeModaliteDElection LNouvelle = ChoisirModaliteImport(LChoix, r.ModaliteDElection);
      // Avoids a service call that would change nothing; the service itself is requested at the
      // first real change.
      if (LNouvelle == r.ModaliteDElection) continue;
      if (!s) s = ServiceRequis<IServiceCours>(FBaseXiSco);
      TypeDateEffet LToujours;
      LToujours.InitAnnuel(true);
      // The course's own subject is passed again, so the modality is the one value that differs.
      const TypeRefus LRefus = s->ModifierMatiereCours(LToujours, k, r.NumeroMatiere, LNouvelle);
      // One refusal ends the step: later courses are not examined, and the changes already made to
      // earlier ones are not undone here.
      if (!LRefus.EstVide()) throw Exception(Format(RS_ImportCoursRefuse, {k}));
    }
  });
}

}  // namespace tessaron
