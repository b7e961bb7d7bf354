// The forecast courses.
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"

#include <algorithm>

#include "database/InfosChamps.h"
#include "valeurs/ListesModele.h"

namespace tessaron {

// One composition in a stream: its four fields in order, each Boolean as a
// byte (read back: any byte but 0 is true). Found by the list readers and
// writers of ListesModele.h through the argument's type.
int32_t EcrireElement(IFormatterTypesSimples* F, const TypeCompositionCoursPrev& X) {
  int32_t LTotal = 0;
  // A braced list is evaluated from left to right, which fixes the order of the fields in the
  // stream. The four writes are done before the loop tests any result, so a failure of the first
  // does not prevent the others.
  for (int32_t n : {F->EcrireCardinal(X.NombreCours), F->EcrireDouble(double(X.DureeCours)),
                    F->EcrireByte(uint8_t(X.Quinzaine)), F->EcrireByte(uint8_t(X.Dedoublement))}) {
    // One failed write makes the whole result -1, so that it is never added into the total.
    if (n == -1) return -1;
    LTotal += n;
  }
  return LTotal;
}

int32_t LireElement(IFormatterTypesSimples* F, TypeCompositionCoursPrev& X) {
  double LDuree = 0;
  uint8_t LQuinzaine = 0, LDedoublement = 0;
  int32_t LTotal = 0;
  // The order and types must mirror EcrireElement, or streams already written would be misread.
  for (int32_t n : {F->LireCardinal(X.NombreCours), F->LireDouble(LDuree), F->LireByte(LQuinzaine),
                    F->LireByte(LDedoublement)}) {
    // On failure NombreCours may already have been overwritten, since it is read straight into X,
    // while the other three fields keep their former values.
    if (n == -1) return -1;
    LTotal += n;
  }
  X.DureeCours = TypeDuree(LDuree);
  X.Quinzaine = LQuinzaine != 0;
  X.Dedoublement = LDedoublement != 0;
  return LTotal;
}

namespace {

// The stored form of a composition list: the count, then the array.
void SerialiserListeCompositionsCoursPrev(TypeModeSerialisation AMode, void* AAdresse,
                                          IFormatterTypesSimples* AFormateur) {
  // The address comes untyped, so this function must only be registered for this list type.
  auto& l = *static_cast<TypeListeCompositionCoursPrev*>(AAdresse);
  if (AMode == mSerialise)
    EcrireListe(AFormateur, l);
  else
    LireListe(AFormateur, l);
}

}  // namespace

TS_DEFAULT_SERIALIZER(TypeListeCompositionCoursPrev, &SerialiserListeCompositionsCoursPrev);

TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements,
                                                     TXiNiveau* ANiveaux,
                                                     TXiServicePrevisionnel* AServices)
    : TXiSco<TypeCoursPrevisionnel>(0),
      FAlignements(AAlignements),
      FNiveaux(ANiveaux),
      FServices(AServices) {
  // Zeros take part in the unique key: a course of service 3 alone is (3, 0), and the course of
  // the whole alignment 5 is (0, 5), so an alignment has at most one course without a service.
  FIndexServiceAlignement = CreerIndex(true, {u"NumeroServicePrev", u"NumeroAlignementPrev"});
  FIndexAlignementService = CreerIndex(false, {u"NumeroAlignementPrev", u"NumeroServicePrev"});
  FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"});
}

void TXiCoursPrevisionnel_Base::DeclarerReferencements() {
  TXiSco<TypeCoursPrevisionnel>::DeclarerReferencements();
  if (FAlignements) DeclarerReference({u"NumeroAlignementPrev"}, FAlignements, true);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, true);
  if (FServices) DeclarerReference({u"NumeroServicePrev"}, FServices, true);
}

uint32_t TXiCoursPrevisionnel_Base::ChercherParServiceEtAlignement(uint32_t AService,
                                                                   uint32_t AAlignement) {
  TypeCoursPrevisionnel LCle;
  LCle.NumeroServicePrev = AService;
  LCle.NumeroAlignementPrev = AAlignement;
  return FIndexServiceAlignement->Chercher(&LCle, 0);
}

uint32_t TXiCoursPrevisionnel_Base::ChercherParServiceEtAlignement(
    uint32_t AService, uint32_t AAlignement, TypeCoursPrevisionnel& AEnregistrement) {
  const uint32_t n = ChercherParServiceEtAlignement(AService, AAlignement);
  // Called even when n is 0, so that the caller's record does not keep its earlier content.
  Lire(n, AEnregistrement);
  return n;
}

uint32_t TXiCoursPrevisionnel_Base::ChercherDAlignement(uint32_t AAlignement) {
  return ChercherParServiceEtAlignement(0, AAlignement);
}

// Passing 0 lists the courses that have no service, since 0 is an ordinary key value here.
std::vector<uint32_t> TXiCoursPrevisionnel_Base::ListerParService(uint32_t AService) {
  TypeCoursPrevisionnel LCle;
  LCle.NumeroServicePrev = AService;
  return FIndexServiceAlignement->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCoursPrevisionnel_Base::ListerParAlignement(uint32_t AAlignement) {
  TypeCoursPrevisionnel LCle;
  LCle.NumeroAlignementPrev = AAlignement;
  return FIndexAlignementService->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCoursPrevisionnel_Base::ListerParNiveau(uint32_t ANiveau) {
  TypeCoursPrevisionnel LCle;
  LCle.NumeroNiveau = ANiveau;
  return FIndexNiveau->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCoursPrevisionnel::ListerServices(uint32_t ANumero) {
  const TypeCoursPrevisionnel& r = GetArticleExistant(ANumero)->Enregistrement;
  // The alignment takes precedence: a row holding both numbers answers with the alignment's
  // services and not just its own.
  if (r.NumeroAlignementPrev != 0) {
    const uint32_t a = r.NumeroAlignementPrev;
    return Services() ? Services()->ListerParAlignement(a) : std::vector<uint32_t>{};
  }
  // A row with neither number gives a list of one 0, not an empty list.
  return {r.NumeroServicePrev};
}

// Here the record's own service comes first and the alignment is only the fallback, the reverse of
// ListerServices.
uint32_t TXiCoursPrevisionnel::GetPonderation(const TypeCoursPrevisionnel& AEnregistrement) {
  if (!Services()) return 0;
  uint32_t s = AEnregistrement.NumeroServicePrev;
  if (s == 0) {
    const std::vector<uint32_t> l =
        Services()->ListerParAlignement(AEnregistrement.NumeroAlignementPrev);
    // min_element on an empty list returns its end, which must not be dereferenced.
    if (l.empty()) return 0;
    // Taking the smallest number makes the choice independent of the list's order: services 12, 7
    // and 9 give 7.
    s = *std::min_element(l.begin(), l.end());
  }
  const TypeServicePrevisionnel* x = Services()->TrouverArticle(s);
  return x ? x->NumeroPonderation : 0;
}

bool TXiCoursPrevisionnel::IndiceCompositionCompatible(const TypeCompositionCoursPrev& AComposition,
                                                       const TypeCoursPrevisionnel& AEnregistrement,
                                                       int32_t& AIndice) {
  const TypeListeCompositionCoursPrev& l = AEnregistrement.ListeCompositions;
  for (int32_t i = 0; i < l.Count(); ++i)
    if (TypeCompositionCoursPrev::Compatible(l.GetVal(i), AComposition)) {
      AIndice = i;
      return true;
    }
  AIndice = -1;
  return false;
}

// Merging changes only the count of the item found, which keeps its other fields. Adding 3 courses
// to a compatible item of 2 leaves one item of 5; without such an item the composition goes to the
// end of the list.
bool TXiCoursPrevisionnel::AjouterComposition(const TypeCompositionCoursPrev& AComposition,
                                              TypeCoursPrevisionnel& AEnregistrement) {
  if (AComposition.NombreCours == 0 || !(AComposition.DureeCours > TypeDuree())) return false;
  int32_t i = -1;
  if (IndiceCompositionCompatible(AComposition, AEnregistrement, i))
    AEnregistrement.ListeCompositions[i].NombreCours += AComposition.NombreCours;
  else
    AEnregistrement.ListeCompositions.Append(AComposition);
  return true;
}

void TXiCoursPrevisionnel::RecalculerCompositions(TypeCoursPrevisionnel& AEnregistrement,
                                                  const TypeListeCompositionCoursPrev& A,
                                                  const TypeListeCompositionCoursPrev& B,
                                                  const TypeListeCompositionCoursPrev& C) {
  // The sources may share the record's storage: walk copies of them.
  const TypeListeCompositionCoursPrev LSources[] = {A, B, C};
  // Must come after the copies are made: a caller may pass the record's own list as A, B or C.
  AEnregistrement.ListeCompositions.Clear();
  // The result of AjouterComposition is ignored, so items with no course or no positive duration
  // are dropped. Compatible items merge across the sources: 2 courses in A and 1 in B become one
  // item of 3, at the position of A's item.
  for (const TypeListeCompositionCoursPrev& l : LSources)
    for (const TypeCompositionCoursPrev& c : l) AjouterComposition(c, AEnregistrement);
}

}  // namespace tessaron
