// The forecast teaching services.
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"

namespace tessaron {

// Holds the forecast teaching services and answers searches, duration queries and questions about
// fathers and alignments. Most listings fill one key field and search an index that begins with
// that column. Two ideas of father coexist: the EstPere flag, and the chain of NumeroServicePere,
// in which a root is a row that names itself. Alignments are reached in two steps, from a service
// to its subject alignment and from there to the alignment. Methods taking a number return 0, a
// zero duration, false or an empty set when the service is not found.
TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base(
    TXiAlignementMatierePrevisionnel* AAlignementsMatiere, TXiClassePrev* AClassesPrev,
    TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiPonderation* APonderations)
    : TXiSco<TypeServicePrevisionnel>(0),
      FAlignementsMatiere(AAlignementsMatiere),
      FClassesPrev(AClassesPrev),
      FDisciplines(ADisciplines),
      FMatieres(AMatieres),
      FPonderations(APonderations) {
  // No index of this table is unique, so the same class, subject and election mode may occur on
  // several rows.
  FIndexPereClasseMatiereModalite =
      CreerIndex(false, {u"!EstPere", u"NumeroClassePrev", u"NumeroMatiere", u"ModaliteDElection"});
  FIndexDisciplineClasseDuree =
      CreerIndex(false, {u"NumeroDiscipline", u"NumeroClassePrev", u"!DureeClasse"});
  FIndexClassePrevMatiere = CreerIndex(false, {u"NumeroClassePrev", u"NumeroMatiere"});
  FIndexDisciplineClasseMatiere =
      CreerIndex(false, {u"NumeroDiscipline", u"NumeroClassePrev", u"NumeroMatiere"});
  FIndexMatiereClasseDesactive =
      CreerIndex(false, {u"NumeroMatiere", u"NumeroClassePrev", u"Desactive"});
  FIndexAlignementMatiere = CreerIndex(false, {u"NumeroAlignementMatiere"});
  FIndexRegroupementPereClasse =
      CreerIndex(false, {u"!EstRegroupement", u"!EstPere", u"NumeroClassePrev", u"NumeroMatiere",
                         u"ModaliteDElection"});
  FIndexPonderation = CreerIndex(false, {u"NumeroPonderation"});
  FIndexServicePere = CreerIndex(false, {u"NumeroServicePere"});
}

void TXiServicePrevisionnel_Base::DeclarerReferencements() {
  TXiSco<TypeServicePrevisionnel>::DeclarerReferencements();
  if (FAlignementsMatiere)
    DeclarerReference({u"NumeroAlignementMatiere"}, FAlignementsMatiere, true);
  if (FClassesPrev) DeclarerReference({u"NumeroClassePrev"}, FClassesPrev, false);
  if (FDisciplines) DeclarerReference({u"NumeroDiscipline"}, FDisciplines, true);
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
  if (FPonderations) DeclarerReference({u"NumeroPonderation"}, FPonderations, true);
  // The father is another row of this same table, so the reference targets the table itself and,
  // unlike the others, needs no null test.
  DeclarerReference({u"NumeroServicePere"}, this, true);
}

void TXiServicePrevisionnel::ValeursParDefaut(TypeServicePrevisionnel& AEnregistrement) {
  // The inherited defaults go first, so that the values set below win.
  TXiServicePrevisionnel_Base::ValeursParDefaut(AEnregistrement);
  // This flag alone does not make a root: Racine and ListerParClassePrevFiltre also look at
  // NumeroServicePere, which is not set among the values here.
  AEnregistrement.EstPere = true;
  AEnregistrement.ModaliteDElection = TypeModaliteDElection::SansModalite;
  AEnregistrement.NumeroPonderation =
      Ponderations() ? Ponderations()->NumeroPonderationParDefaut() : 0;
  AEnregistrement.CreationManuelle = false;
  AEnregistrement.NumeroDiscipline = 0;
}

std::vector<uint32_t> TXiServicePrevisionnel::ListerParAlignementMatiere(
    uint32_t AAlignementMatiere) {
  TypeServicePrevisionnel LCle;
  LCle.NumeroAlignementMatiere = AAlignementMatiere;
  return IndexAlignementMatiere()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiServicePrevisionnel::ListerParClassePrev(uint32_t AClassePrev) {
  TypeServicePrevisionnel LCle;
  LCle.NumeroClassePrev = AClassePrev;
  // The 1 limits the match to the class. This index has the subject as its second column and
  // leaves out the flags, so fathers and sons are both listed.
  return IndexClassePrevMatiere()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiServicePrevisionnel::ListerParDiscipline(uint32_t ADiscipline) {
  TypeServicePrevisionnel LCle;
  LCle.NumeroDiscipline = ADiscipline;
  return IndexDisciplineClasseMatiere()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiServicePrevisionnel::ListerParMatiere(uint32_t AMatiere) {
  TypeServicePrevisionnel LCle;
  LCle.NumeroMatiere = AMatiere;
  return IndexMatiereClasseDesactive()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiServicePrevisionnel::ListerParPonderation(uint32_t APonderation) {
  TypeServicePrevisionnel LCle;
  LCle.NumeroPonderation = APonderation;
  return IndexPonderation()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiServicePrevisionnel::ListerParAlignement(uint32_t AAlignement) {
  // The set gathers the services of all the alignment's subject alignments into one list without
  // repeats, which NombreParAlignement then counts.
  TypeEnsembleCardinal LServices;
  if (AlignementsMatiere())
    for (uint32_t am : AlignementsMatiere()->ListerParAlignement(AAlignement))
      for (uint32_t s : ListerParAlignementMatiere(am)) LServices.Add(s);
  std::vector<uint32_t> r;
  for (uint32_t s : LServices) r.push_back(s);
  return r;
}

int32_t TXiServicePrevisionnel::NombreParAlignement(uint32_t AAlignement) {
  return static_cast<int32_t>(ListerParAlignement(AAlignement).size());
}

int32_t TXiServicePrevisionnel::NombreParAlignementMatiere(uint32_t AAlignementMatiere) {
  return static_cast<int32_t>(ListerParAlignementMatiere(AAlignementMatiere).size());
}

std::vector<uint32_t> TXiServicePrevisionnel::ListerParClassePrevFiltre(uint32_t AClassePrev,
                                                                        bool APeresSeuls) {
  std::vector<uint32_t> r = ListerParClassePrev(AClassePrev);
  if (!APeresSeuls) return r;
  std::erase_if(r, [this](uint32_t n) {
    const TypeServicePrevisionnel& s = Article(n);
    // Keeps roots only: a service flagged EstPere that hangs under another service is dropped.
    // Service 5 stays if its NumeroServicePere is 5, and goes if it is 3.
    return !(s.EstPere && s.NumeroServicePere == n);
  });
  return r;
}

TypeDuree TXiServicePrevisionnel::DureeTotaleEnreg(const TypeServicePrevisionnel& AEnregistrement) {
  return AEnregistrement.DureeClasse + AEnregistrement.DureeDedoublee +
         AEnregistrement.DureeReduite;
}

TypeDuree TXiServicePrevisionnel::DureeEnreg(TypeGenreDureePrev AGenre,
                                             const TypeServicePrevisionnel& AEnregistrement) {
  switch (AGenre) {
    case gdpClasse:
      return AEnregistrement.DureeClasse;
    case gdpDedoublee:
      return AEnregistrement.DureeDedoublee;
    case gdpReduite:
      return AEnregistrement.DureeReduite;
  }
  // Reached only for a value outside the three kinds; a kind added to the enumeration needs its
  // own case, or it will count as zero.
  return DureeNulle;
}

TypeDuree TXiServicePrevisionnel::DureeTotale(uint32_t ANumero) const {
  const TypeServicePrevisionnel* r = TrouverArticle(ANumero);
  return r ? DureeTotaleEnreg(*r) : DureeNulle;
}

TypeDuree TXiServicePrevisionnel::Duree(TypeGenreDureePrev AGenre, uint32_t ANumero) const {
  const TypeServicePrevisionnel* r = TrouverArticle(ANumero);
  return r ? DureeEnreg(AGenre, *r) : DureeNulle;
}

bool TXiServicePrevisionnel::AUneDuree(const TypeServicePrevisionnel& AEnregistrement) {
  // Fathers are excluded whatever their durations; EstPereActifAvecDureeEnreg is the test for
  // them. One kind above zero can be enough, as the three are summed.
  return !AEnregistrement.EstPere && DureeTotaleEnreg(AEnregistrement) > DureeNulle;
}

bool TXiServicePrevisionnel::EstActifAvecDuree(const TypeServicePrevisionnel& AEnregistrement) {
  return !AEnregistrement.Desactive && AUneDuree(AEnregistrement);
}

bool TXiServicePrevisionnel::EstPereActifAvecDureeEnreg(
    const TypeServicePrevisionnel& AEnregistrement) {
  // Regroupements are left out even though they may carry EstPere, in line with the father test in
  // the table of son links.
  return AEnregistrement.EstPere && !AEnregistrement.EstRegroupement &&
         !AEnregistrement.Desactive && DureeTotaleEnreg(AEnregistrement) > DureeNulle;
}

bool TXiServicePrevisionnel::EstPereActifAvecDuree(uint32_t ANumero) const {
  const TypeServicePrevisionnel* r = TrouverArticle(ANumero);
  return r && EstPereActifAvecDureeEnreg(*r);
}

// Climbs from father to father until a row names itself. With 5 under 3 and 3 under itself, both 5
// and 3 give 3.
uint32_t TXiServicePrevisionnel::Racine(uint32_t ANumero) const {
  const TypeServicePrevisionnel* r = TrouverArticle(ANumero);
  if (!r) return 0;
  // Each row is left once: a chain that comes back without reaching a row
  // that is its own father has no root.
  TypeEnsembleCardinal LVus;
  LVus.Add(ANumero);
  uint32_t f = r->NumeroServicePere;
  while (f != 0) {
    const TypeServicePrevisionnel* p = TrouverArticle(f);
    // A broken chain has no root: a father number that is not found gives 0, not the last service
    // reached.
    if (!p) return 0;
    if (p->NumeroServicePere == f) return f;
    // With 5 under 6 and 6 under 5, the climb from 5 meets 5 again, Add refuses it and the result
    // is 0.
    if (!LVus.Add(f)) return 0;
    f = p->NumeroServicePere;
  }
  return 0;
}

uint32_t TXiServicePrevisionnel::GetNumeroAlignement(uint32_t ANumero) const {
  const TypeServicePrevisionnel* r = TrouverArticle(ANumero);
  if (!r || !AlignementsMatiere()) return 0;
  // The service stores only its subject alignment; the alignment number is read from that row, and
  // 0 is returned if the row is not found.
  const TypeAlignementMatierePrevisionnel* a =
      AlignementsMatiere()->TrouverArticle(r->NumeroAlignementMatiere);
  return a ? a->NumeroAlignementPrev : 0;
}

TypeEnsembleCardinal TXiServicePrevisionnel::EnsembleAlignes(uint32_t ANumero) {
  TypeEnsembleCardinal r;
  const TypeServicePrevisionnel* s = TrouverArticle(ANumero);
  if (!s) return r;
  if (AlignementsMatiere())
    if (const auto* a = AlignementsMatiere()->TrouverArticle(s->NumeroAlignementMatiere))
      for (uint32_t n : ListerParAlignement(a->NumeroAlignementPrev)) r.Add(n);
  // An existing service without a usable alignment counts as aligned with itself, so the set is
  // empty only when the service is not found.
  if (r.Count() == 0) r.Add(ANumero);
  return r;
}

}  // namespace tessaron
