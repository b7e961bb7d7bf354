/*
 * Keeps the weight of a course for a class, worked out from the class's subject relations, so that
 * GetPoids need not compute it again. TCachePoidsCours holds weights in TXiPoidsCours and the
 * subject lists behind them in FMatieres; it must be opened before GetPoids weighs anything, and
 * the Invalider methods drop stale entries. TInfosRollbackCachePoidsCours records form a stack
 * headed by FInfosRollback: each logs the keys added at its level, so a rollback removes them and
 * a commit hands them outward.
 */
#include "school/engine/UtilitaireSco_PoidsCours.h"

#include <algorithm>
#include <cassert>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/TableauDomaine.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"

namespace tessaron {

// --- TXiPoidsCours

void TXiPoidsCours::Ajouter(const TypePoidsCours& APoids) {
  const auto [i, nouveau] =
      FParCoursEtClasse.insert_or_assign(Cle(APoids.NCours, APoids.NClasse), APoids.PCours);
  // The course is listed under its class only when the pair is new; replacing a weight must not
  // list it twice, since Supprimer removes a single occurrence.
  if (nouveau) FCoursParClasse[APoids.NClasse].push_back(APoids.NCours);
}

void TXiPoidsCours::Supprimer(uint32_t ACours, uint32_t AClasse) {
  // An unknown pair stops here. Past this test Ajouter has listed the course, so the find below
  // does not come back empty.
  if (!FParCoursEtClasse.erase(Cle(ACours, AClasse))) return;
  std::vector<uint32_t>& cours = FCoursParClasse[AClasse];
  cours.erase(std::find(cours.begin(), cours.end(), ACours));
}

void TXiPoidsCours::SupprimerClasse(uint32_t AClasse) {
  const auto i = FCoursParClasse.find(AClasse);
  if (i == FCoursParClasse.end()) return;
  // The list gives the pairs to erase without a scan of the whole table, and goes last because the
  // loop reads it.
  for (uint32_t c : i->second) FParCoursEtClasse.erase(Cle(c, AClasse));
  FCoursParClasse.erase(i);
}

void TXiPoidsCours::Vider() {
  FParCoursEtClasse.clear();
  FCoursParClasse.clear();
}

// --- TCachePoidsCours

namespace {

// The subjects of the course for the resource over the year, less the empty
// subject, sorted and each once.
std::vector<uint32_t> MatieresPourRessource(TBaseXiSco& ABase, uint32_t ACours,
                                            TypeGenreRessource AGenre, uint32_t ARessource,
                                            bool AAvecPere) {
  std::vector<uint32_t> m;
  ABase.RequetesCoursDeRessource()->MatieresDeCoursPourRessource(
      TypeDateEffet(), ACours, AGenre, ARessource, AAvecPere, DomaineToutesSemaines(), m);
  const uint32_t vide = ABase.XiMatiere()->NumeroMatiereVide();
  std::erase(m, vide);
  // Sorting comes first because std::unique joins only neighbours, and GetPoids needs the order
  // for its binary search.
  std::sort(m.begin(), m.end());
  m.erase(std::unique(m.begin(), m.end()), m.end());
  return m;
}

}  // namespace

TCachePoidsCours::TCachePoidsCours(TBaseXiSco* ABase) : TObjetInterfacable(false), FBase(ABase) {
  FBase->AjouterObjetDeClasse(ClasseStatique(), this);
}

TCachePoidsCours::~TCachePoidsCours() {
  // Records still open no longer point here.
  for (TInfosRollbackCachePoidsCours* i = FInfosRollback; i; i = i->FPrecedent) i->FCache = nullptr;
}

TCachePoidsCours* TCachePoidsCours::DeLaBase(const TBaseXiSco& ABase) {
  return static_cast<TCachePoidsCours*>(ABase.GetObjetDeClasse(ClasseStatique()));
}

void TCachePoidsCours::OuvrirCachePoidsCours() {
  FXiPoidsCours = std::make_unique<TXiPoidsCours>();
  for (auto& m : FMatieres) m.clear();
}

void TCachePoidsCours::FermerCachePoidsCours() {
  FXiPoidsCours.reset();
  for (auto& m : FMatieres) m.clear();
}

const std::vector<uint32_t>& TCachePoidsCours::MatieresRetenues(TypeGenreRessource AGenreRessource,
                                                                uint32_t ANumeroRessource,
                                                                uint32_t ACours) {
  // Class parts have their own table because the key holds only course and resource number, not
  // the kind: course 5 with resource 3 gives 0x0000000500000003 for a class and a part alike.
  const size_t table = AGenreRessource == TypeGenreRessource::PartieDivision ? 1 : 0;
  auto& retenues = FMatieres[table];
  const uint64_t cle = uint64_t(ACours) << 32 | ANumeroRessource;
  auto i = retenues.find(cle);
  if (i == retenues.end()) {
    i = retenues
            .emplace(cle, MatieresPourRessource(*FBase, ACours, AGenreRessource, ANumeroRessource,
                                                false))
            .first;
    if (FInfosRollback) FInfosRollback->FMatieres[table].push_back(cle);
  }
  return i->second;
}

void TCachePoidsCours::OublierMatieres(uint32_t ACours) {
  for (auto& retenues : FMatieres)
    std::erase_if(retenues, [&](const auto& e) { return uint32_t(e.first >> 32) == ACours; });
}

int32_t TCachePoidsCours::GetPoids(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                   uint32_t ACours, bool AMemoriser) {
  uint32_t classe = 0;
  if (AGenreRessource == TypeGenreRessource::Classe)
    classe = ANumeroRessource;
  else if (AGenreRessource == TypeGenreRessource::PartieDivision)
    classe = FBase->XiPartieDeClasse()->GetNumeroClasse(ANumeroRessource);
  else
    return 0;
  assert(FXiPoidsCours && "the weight cache is open while the calculation objects exist");
  int32_t poids = 0;
  if (FXiPoidsCours->Chercher(ACours, classe, poids)) return poids;

  TXiRelationClasseMatiere* relations = FBase->XiRelationClasseMatiere();
  // The heaviest relation wins: weights 2 and 5 give 5, and a subject with no relation to the
  // class counts for nothing.
  auto peser = [&](uint32_t AMatiere) {
    if (const uint32_t r = relations->ChercherRelation(classe, AMatiere))
      poids = std::max(poids, relations->Article(r).Poids);
  };
  const std::vector<uint32_t>& matieres =
      MatieresRetenues(AGenreRessource, ANumeroRessource, ACours);
  for (uint32_t m : matieres) peser(m);
  // Without AMemoriser the course's own subject counts as well, unless the list already has it;
  // the weight is then returned but not stored.
  if (!AMemoriser) {
    const uint32_t propre = FBase->XiCours()->Article(ACours).NumeroMatiere;
    if (!std::binary_search(matieres.begin(), matieres.end(), propre)) peser(propre);
  }
  // A 0 is not stored, so the default 1 returned below is worked out again each time and gives way
  // once a weighted relation appears.
  if (AMemoriser && poids != 0) {
    FXiPoidsCours->Ajouter({ACours, classe, poids});
    if (FInfosRollback) FInfosRollback->FPoids.push_back(uint64_t(ACours) << 32 | classe);
  }
  return poids != 0 ? poids : 1;
}

void TCachePoidsCours::InvaliderCache() {
  if (FXiPoidsCours) FXiPoidsCours->Vider();
  for (auto& m : FMatieres) m.clear();
}

void TCachePoidsCours::InvaliderClasse(uint32_t AClasse) {
  // Subject lists stay: the next GetPoids runs through them and reads the relation weights again.
  if (FXiPoidsCours && FXiPoidsCours->Nombre() != 0) FXiPoidsCours->SupprimerClasse(AClasse);
}

void TCachePoidsCours::InvaliderCours(std::span<const uint32_t> ACours) {
  for (uint32_t c : ACours) InvaliderUnCours(c);
}

void TCachePoidsCours::InvaliderUnCours(uint32_t ACours) {
  const TypeCours& cours = FBase->XiCours()->Article(ACours);
  // A father's subjects are its sons'.
  OublierMatieres(ACours);
  if (cours.Parente == TypeParenteCours::CoursFils && cours.NumeroCoursPere != ACours)
    OublierMatieres(cours.NumeroCoursPere);
  // More than a removal: for each class of the course, the subjects that lack a relation are
  // handed to Construire, so the relations are completed before the weight is dropped.
  std::vector<uint32_t> classes;
  FBase->RequetesCoursDeRessource()->ClassesDuCours(ACours, DomaineToutesSemaines(), classes);
  TXiRelationClasseMatiere* relations = FBase->XiRelationClasseMatiere();
  for (uint32_t k : classes) {
    std::vector<uint32_t> manquantes;
    for (uint32_t m : MatieresPourRessource(*FBase, ACours, TypeGenreRessource::Classe, k, true))
      if (!relations->ChercherRelation(k, m)) manquantes.push_back(m);
    if (!manquantes.empty())
      ServiceRequis<IServiceRelationClasseMatiere>(FBase)->Construire(k, manquantes);
    if (FXiPoidsCours) FXiPoidsCours->Supprimer(ACours, k);
  }
  if (cours.Parente != TypeParenteCours::CoursPere) return;
  for (uint32_t fils : FBase->XiCours()->ListerCoursFils(ACours)) InvaliderUnCours(fils);
}

// --- TInfosRollbackCachePoidsCours

TInfosRollbackCachePoidsCours::TInfosRollbackCachePoidsCours(TCachePoidsCours* ACache)
    : TInfosTransactionSupplementaire(u"TInfosRollbackCachePoidsCours"),
      FCache(ACache),
      FPrecedent(ACache->FInfosRollback) {
  ACache->FInfosRollback = this;
}

TInfosRollbackCachePoidsCours::~TInfosRollbackCachePoidsCours() {
  // A level dropped without closing leaves the stack as it found it.
  if (!FDepile && FCache) Depiler();
}

void TInfosRollbackCachePoidsCours::Attacher(ITransactionBase& ATransaction,
                                             TCachePoidsCours* ACache) {
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> LInfos;
  LInfos.push_back(std::make_unique<TInfosRollbackCachePoidsCours>(ACache));
  ATransaction.AjouterInfosSupplementaires(std::move(LInfos));
}

void TInfosRollbackCachePoidsCours::Reprendre(TCachePoidsCours* ACache) {
  assert(FDepile && "only a closed record is taken again");
  FCache = ACache;
  // Keys left from the earlier use would make the next rollback erase entries that this level did
  // not add.
  FPoids.clear();
  for (std::vector<uint64_t>& m : FMatieres) m.clear();
  FPrecedent = ACache->FInfosRollback;
  ACache->FInfosRollback = this;
  FDepile = false;
}

void TInfosRollbackCachePoidsCours::Depiler() {
  // Set even without a cache, so the destructor does not close the level a second time.
  FDepile = true;
  if (!FCache) return;
  assert(FCache->FInfosRollback == this && "a level closes only as the innermost");
  // The test repeats the assertion because NDEBUG builds drop it; a record that is not the head
  // leaves the stack alone.
  if (FCache->FInfosRollback == this) FCache->FInfosRollback = FPrecedent;
}

void TInfosRollbackCachePoidsCours::Commit() {
  Depiler();
  if (!FCache || !FPrecedent) return;
  // The outer level takes over the keys: if course 5 was weighed for class 3 inside and the outer
  // transaction rolls back, that weight goes too. With no outer level the entries simply stay.
  FPrecedent->FPoids.insert(FPrecedent->FPoids.end(), FPoids.begin(), FPoids.end());
  for (size_t t = 0; t < FMatieres.size(); ++t)
    FPrecedent->FMatieres[t].insert(FPrecedent->FMatieres[t].end(), FMatieres[t].begin(),
                                    FMatieres[t].end());
}

void TInfosRollbackCachePoidsCours::Rollback(bool /*AEtaitSimulation*/) {
  Depiler();
  if (!FCache) return;
  // The table may have been closed or emptied since, and Supprimer ignores absent pairs. The key
  // unpacks as course in the high 32 bits, class in the low ones.
  if (TXiPoidsCours* LTable = FCache->FXiPoidsCours.get())
    for (uint64_t k : FPoids) LTable->Supprimer(uint32_t(k >> 32), uint32_t(k));
  for (size_t t = 0; t < FMatieres.size(); ++t)
    for (uint64_t k : FMatieres[t]) FCache->FMatieres[t].erase(k);
}

}  // namespace tessaron
