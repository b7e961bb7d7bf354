// The competence evaluations and their pupils' results: keys, references
// and look-ups.
#include <algorithm>

#include "school/model/core/TablesScoCommun.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {

// --- TXiEvaluation

TXiEvaluation::TXiEvaluation(TXiClientServeur_* AMatieres, TXiService* AServices)
    : FMatieres(AMatieres), FServices(AServices) {
  // Of the indexes here only this one is created with true: ChercherParGUID answers with a single
  // number, and RendreGUIDUnique looks for a GUID that nobody else holds.
  FIndexGUID = CreerIndex(true, {u"IdentifiantGUID"});
  // The service comes first so that a search on one field finds all its evaluations; the label
  // after it only refines the key.
  FIndexService = CreerIndex(false, {u"NumeroService", u"Libelle"});
  // No pointer to this index is kept, so none of the look-ups below goes through it.
  CreerIndex(false, {u"!EstExtrait", u"NumeroService", u"Libelle"});
  FIndexIndividu = CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu", u"Libelle"});
  FIndexRessource = CreerIndex(false, {u"GenreRessource", u"NumeroRessource"});
  FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"});
}

// The subject and service tables may be null, and their reference is then left undeclared. The
// last two references take no table: the kind field stored beside the number says what the number
// refers to, so kind and number must be written together.
void TXiEvaluation::DeclarerReferencements() {
  TXiSco<TypeEvaluation>::DeclarerReferencements();
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, true);
  if (FServices) DeclarerReference({u"NumeroService"}, FServices, true);
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, true, u"GenreRessource",
                            {u"NumeroRessource"});
  DeclarerReferenceParGenre(InfoType<TypeGenreIndividuAuteur>(), false, false, u"GenreIndividu",
                            {u"NumeroIndividu"});
}

// The base defaults go in first so that the values set here have the last word. Each call draws a
// new GUID. The resource number is not set here; while it is 0, GetRessourceEvaluee turns to the
// service.
void TXiEvaluation::ValeursParDefaut(TypeEvaluation& AEnregistrement) {
  TXiSco<TypeEvaluation>::ValeursParDefaut(AEnregistrement);
  AEnregistrement.IdentifiantGUID = NouveauGUID();
  AEnregistrement.GenreIndividu = GIA_Professeur;
  AEnregistrement.GenreRessource = TypeGenreRessource::Classe;
  AEnregistrement.EstExtrait = true;
}

uint32_t TXiEvaluation::ChercherParGUID(const TGUID& AGUID) {
  TypeEvaluation c;
  c.IdentifiantGUID = AGUID;
  return FIndexGUID->Chercher(&c, 1);
}

// Draws new GUIDs until the index finds no holder, or finds ANumero itself, so a record being
// saved again keeps its own GUID. With ANumero 0 any holder counts as a clash. Only the record
// passed in is changed; storing it is left to the caller.
void TXiEvaluation::RendreGUIDUnique(uint32_t ANumero, TypeEvaluation& AEnregistrement) {
  for (;;) {
    const uint32_t n = ChercherParGUID(AEnregistrement.IdentifiantGUID);
    if (n == 0 || n == ANumero) return;
    AEnregistrement.IdentifiantGUID = NouveauGUID();
  }
}

// The blank record serves as a search key. The count 1 limits the comparison to NumeroService; the
// empty label must not take part.
std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDuService(uint32_t AService) {
  TypeEvaluation c;
  c.NumeroService = AService;
  return FIndexService->ChercherNumeros(&c, 1);
}

// Kind and number are both compared, since the same number can belong to individuals of different
// kinds. Label, the third field of the index, stays out of the search.
std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDeLIndividu(TypeGenreIndividuAuteur AGenre,
                                                                  uint32_t AIndividu) {
  TypeEvaluation c;
  c.GenreIndividu = AGenre;
  c.NumeroIndividu = AIndividu;
  return FIndexIndividu->ChercherNumeros(&c, 2);
}

// Finds only evaluations that carry the resource themselves. Those that get it from their service
// are added by EvaluationsDeRessourceEtServices.
std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDeRessource(TypeGenreRessource AGenre,
                                                                  uint32_t ARessource) {
  TypeEvaluation c;
  c.GenreRessource = AGenre;
  c.NumeroRessource = ARessource;
  return FIndexRessource->ChercherNumeros(&c, 2);
}

std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDeMatiere(uint32_t AMatiere) {
  TypeEvaluation c;
  c.NumeroMatiere = AMatiere;
  return FIndexMatiere->ChercherNumeros(&c, 1);
}

// Gives the kind and number of what is evaluated. The outputs are reset first, so an unknown
// evaluation leaves Classe and 0 rather than the caller's old values.
bool TXiEvaluation::GetRessourceEvaluee(uint32_t AEvaluation, TypeGenreRessource& AGenre,
                                        uint32_t& ARessource) const {
  AGenre = TypeGenreRessource::Classe;
  ARessource = 0;
  const TypeEvaluation* e = TrouverArticle(AEvaluation);
  if (!e) return false;
  AGenre = e->GenreRessource;
  ARessource = e->NumeroRessource;
  // A number on the evaluation wins over the service. For example, with resource 12 on the record
  // the service is not asked; with 0 its answer is returned, and without a service table the
  // result is false.
  if (ARessource != 0) return true;
  if (!FServices) return false;
  return FServices->GetRessourceDuService(e->NumeroService, AGenre, ARessource);
}

// Unlike GetRessourceEvaluee, this chooses the source by the kind of author, not by whether the
// record has a number. A staff evaluation answers from its own resource, a teacher's from its
// service, and other authors give 0.
uint32_t TXiEvaluation::NumeroEvalue(uint32_t AEvaluation, TypeGenreRessource AGenre) const {
  const TypeEvaluation* e = TrouverArticle(AEvaluation);
  if (!e) return 0;
  // The kind must match: a staff evaluation of group 7 gives 0 when asked for its class and 7 when
  // asked for its group.
  if (e->GenreIndividu == GIA_Personnel)
    return e->GenreRessource == AGenre ? e->NumeroRessource : 0;
  if (e->GenreIndividu != GIA_Professeur || !FServices) return 0;
  // Any kind other than Classe is treated as a group here; the two callers pass only Classe or
  // Groupe.
  return AGenre == TypeGenreRessource::Classe ? FServices->GetNumeroClasse(e->NumeroService)
                                              : FServices->GetNumeroGroupe(e->NumeroService);
}

uint32_t TXiEvaluation::GetNumeroClasseEvaluee(uint32_t AEvaluation) const {
  return NumeroEvalue(AEvaluation, TypeGenreRessource::Classe);
}

uint32_t TXiEvaluation::GetNumeroGroupeEvalue(uint32_t AEvaluation) const {
  return NumeroEvalue(AEvaluation, TypeGenreRessource::Groupe);
}

// Joins the evaluations that name the resource with those of the given services.
std::vector<uint32_t> TXiEvaluation::EvaluationsDeRessourceEtServices(
    TypeGenreRessource AGenre, uint32_t ARessource, const std::vector<uint32_t>& AServices) {
  std::vector<uint32_t> r = ListerEvaluationsDeRessource(AGenre, ARessource);
  for (uint32_t s : AServices) {
    const std::vector<uint32_t> x = ListerEvaluationsDuService(s);
    r.insert(r.end(), x.begin(), x.end());
  }
  // An evaluation can arrive by both routes, when it names the class and its service also belongs
  // to that class, so the joined list is reduced to a set.
  return EnEnsemble(std::move(r));
}

// A number 0 is no class (nor group): the evaluations that take theirs from
// their service are not its own.
std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDeClasse(uint32_t AClasse) {
  if (AClasse == 0) return {};
  // Without a service table the list of services is empty, and only evaluations that name the
  // class directly are found.
  return EvaluationsDeRessourceEtServices(
      TypeGenreRessource::Classe, AClasse,
      FServices ? FServices->ListerServicesDeClasse(AClasse, true) : std::vector<uint32_t>());
}

std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDeGroupe(uint32_t AGroupe) {
  if (AGroupe == 0) return {};
  return EvaluationsDeRessourceEtServices(
      TypeGenreRessource::Groupe, AGroupe,
      FServices ? FServices->ListerServicesDeGroupe(AGroupe, true) : std::vector<uint32_t>());
}

// Reads every evaluation, as no index here is keyed on the validation date.
std::vector<uint32_t> TXiEvaluation::ListerEvaluationsValideesEntre(TDateTime ADate1,
                                                                    TDateTime ADate2) const {
  // The two dates may come in either order and both ends are included: 20 and 10 give the range 10
  // to 20, and an evaluation validated at exactly 10 or 20 is listed.
  const double LMin = std::min(double(ADate1), double(ADate2)),
               LMax = std::max(double(ADate1), double(ADate2));
  std::vector<uint32_t> r;
  for (uint32_t n : GetNumerosArticles()) {
    const double d = double(Article(n).DateValidation);
    if (LMin <= d && d <= LMax) r.push_back(n);
  }
  return EnEnsemble(std::move(r));
}

// --- TXiRelationEvaluationEleve

TXiRelationEvaluationEleve::TXiRelationEvaluationEleve(TXiClientServeur_* AEleves,
                                                       TXiClientServeur_* ANiveaux,
                                                       TXiRelationEvaluationSousItem* AEntrees)
    : FEleves(AEleves), FNiveaux(ANiveaux), FEntrees(AEntrees) {
  // Entry then pupil serves two searches: both fields for one result, or the entry alone for all
  // its results. The next index reverses the fields because a search by pupil needs the pupil
  // first.
  FIndexEntree = CreerIndex(true, {u"NumeroRelationEvaluationSousItem", u"NumeroEleve"});
  FIndexEleve = CreerIndex(false, {u"NumeroEleve", u"NumeroRelationEvaluationSousItem"});
  FIndexNiveau = CreerIndex(false, {u"NumeroNiveauDAcquisition"});
}

void TXiRelationEvaluationEleve::DeclarerReferencements() {
  TXiSco<TypeRelationEvaluationEleve>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FNiveaux) DeclarerReference({u"NumeroNiveauDAcquisition"}, FNiveaux, true);
  if (FEntrees) DeclarerReference({u"NumeroRelationEvaluationSousItem"}, FEntrees, false);
}

// Returns the number of the pupil's result for this entry; both key fields are compared.
uint32_t TXiRelationEvaluationEleve::ChercherRelation(uint32_t AEntree, uint32_t AEleve) {
  TypeRelationEvaluationEleve c;
  c.NumeroRelationEvaluationSousItem = AEntree;
  c.NumeroEleve = AEleve;
  return FIndexEntree->Chercher(&c, 2);
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ListerRelationsDeLaRelationEvaluation(
    uint32_t AEntree) {
  TypeRelationEvaluationEleve c;
  c.NumeroRelationEvaluationSousItem = AEntree;
  return FIndexEntree->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationEvaluationEleve c;
  c.NumeroEleve = AEleve;
  return FIndexEleve->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ListerRelationsDuNiveauDAcquisition(
    uint32_t ANiveau) {
  TypeRelationEvaluationEleve c;
  c.NumeroNiveauDAcquisition = ANiveau;
  return FIndexNiveau->ChercherNumeros(&c, 1);
}

// Results do not hold the evaluation number, so the path goes from the evaluation to its entries,
// then from each entry to its results. Without the entry table the list is empty.
std::vector<uint32_t> TXiRelationEvaluationEleve::ListerRelationsDeLEvaluation(
    TypeGenreEvaluation AGenre, uint32_t AEvaluation) {
  std::vector<uint32_t> r;
  if (!FEntrees) return r;
  for (uint32_t e : FEntrees->ListerRelationsDeLEvaluation(AGenre, AEvaluation)) {
    const std::vector<uint32_t> x = ListerRelationsDeLaRelationEvaluation(e);
    r.insert(r.end(), x.begin(), x.end());
  }
  return r;
}

// Gives one pupil per result, in the order of the results; EnsembleElevesDeLaRelationEvaluation
// returns the same pupils as a set.
std::vector<uint32_t> TXiRelationEvaluationEleve::ListerElevesDeLaRelationEvaluation(
    uint32_t AEntree) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDeLaRelationEvaluation(AEntree))
    r.push_back(Article(n).NumeroEleve);
  return r;
}

std::vector<uint32_t> TXiRelationEvaluationEleve::EnsembleElevesDeLaRelationEvaluation(
    uint32_t AEntree) {
  return EnEnsemble(ListerElevesDeLaRelationEvaluation(AEntree));
}

std::vector<uint32_t> TXiRelationEvaluationEleve::EnsembleElevesDeLEvaluation(
    uint32_t AEvaluation) {
  std::vector<uint32_t> r;
  // A pupil has a result for each entry assessed, so three entries can bring the same pupil three
  // times before the final set.
  for (uint32_t n : ListerRelationsDeLEvaluation(tGE_Evaluation, AEvaluation))
    r.push_back(Article(n).NumeroEleve);
  return EnEnsemble(std::move(r));
}

uint32_t TXiRelationEvaluationEleve::GetNumeroEleve(uint32_t ANumero) const {
  const TypeRelationEvaluationEleve* r = TrouverArticle(ANumero);
  return r ? r->NumeroEleve : 0;
}

uint32_t TXiRelationEvaluationEleve::GetNumeroNiveauDAcquisition(uint32_t ANumero) const {
  const TypeRelationEvaluationEleve* r = TrouverArticle(ANumero);
  return r ? r->NumeroNiveauDAcquisition : 0;
}

// The evaluation is read through the entry the result belongs to. An unknown result or a missing
// entry table gives 0.
uint32_t TXiRelationEvaluationEleve::GetNumeroEvaluation(uint32_t ANumero) const {
  const TypeRelationEvaluationEleve* r = TrouverArticle(ANumero);
  return r && FEntrees ? FEntrees->GetNumeroEvaluation(r->NumeroRelationEvaluationSousItem) : 0;
}

}  // namespace tessaron
