// The forecast queries.
#include "school/queries/forecast/RequetesPrevisionnels.h"

#include <algorithm>
#include <set>

#include "foundation/noyau/Ensembles.h"

namespace tessaron {

namespace {

// Packs the components with red in the low byte, then green, then blue. For example (255, 204,
// 255) gives 255 + 52224 + 16711680 = 16764159.
constexpr TColor CouleurPrev(int32_t ARouge, int32_t AVert, int32_t ABleu) {
  return ARouge + AVert * 256 + ABleu * 65536;
}

// The sign of the result orders A against B: negative when A is shorter, 0 when they compare
// equal, positive when A is longer.
int ComparerDureesPrev(TypeDuree A, TypeDuree B) {
  return TComparerDuree::ComparerDurees(A, B);
}

// Picks the one of the relation's three establishment durations that AGenre selects. Another genre
// gives DureeNulle, which EffectifDeStructurePRV takes as "adds no pupils".
TypeDuree DureeEtablissementDeGenre(const TypeRelationMatiereMEF& ARelation,
                                    TypeGenreDureePrev AGenre) {
  switch (AGenre) {
    case gdpClasse:
      return ARelation.DureeClasseEtablissement;
    case gdpDedoublee:
      return ARelation.DureeDedoubleeEtablissement;
    case gdpReduite:
      return ARelation.DureeReduiteEtablissement;
  }
  return DureeNulle;
}

// Quinzaine is left false, so DureeDesCompositions never halves a composition built here, while
// ADedoublement makes it count twice.
TypeCompositionCoursPrev CompositionPrev(uint32_t ANombre, TypeDuree ADuree, bool ADedoublement) {
  TypeCompositionCoursPrev c;
  c.NombreCours = ANombre;
  c.DureeCours = ADuree;
  c.Quinzaine = false;
  c.Dedoublement = ADedoublement;
  return c;
}

}  // namespace

// The order matters, since CouleurLaMoinsUtilisee settles a tie in favour of the earliest entry.
// The entries must also stay distinct: colours are looked up by value, so a repeated one would be
// counted at its first position only, and its second position would stay at 0 and look unused.
const TColor KCouleursAlignement[KNombreCouleursAlignement] = {
    CouleurPrev(255, 204, 255), CouleurPrev(255, 255, 153), CouleurPrev(204, 255, 153),
    CouleurPrev(204, 255, 255), CouleurPrev(204, 153, 255), CouleurPrev(204, 204, 204),
    CouleurPrev(255, 102, 204), CouleurPrev(255, 255, 0),   CouleurPrev(0, 255, 0),
    CouleurPrev(0, 255, 255),   CouleurPrev(153, 0, 255),   CouleurPrev(153, 153, 137),
    CouleurPrev(204, 102, 153), CouleurPrev(255, 204, 153), CouleurPrev(153, 204, 51),
    CouleurPrev(51, 153, 255),  CouleurPrev(102, 0, 153),   CouleurPrev(51, 51, 51),
    CouleurPrev(255, 0, 255),   CouleurPrev(255, 153, 0),   CouleurPrev(0, 102, 51),
    CouleurPrev(0, 0, 255),     CouleurPrev(153, 0, 51),    CouleurPrev(204, 102, 0),
    CouleurPrev(128, 128, 0),   CouleurPrev(0, 0, 128),     CouleurPrev(255, 0, 0),
    CouleurPrev(102, 51, 0),    CouleurPrev(102, 153, 153), CouleurPrev(0, 102, 153)};

TRequetesPrevisionnels::TRequetesPrevisionnels(const TTables& ATables) : F(ATables) {}

// --- Durations and compositions.

TypeDuree TRequetesPrevisionnels::DureeDesCompositions(const TypeCoursPrevisionnel& ACours,
                                                       bool AAvecPonderation) {
  TypeDuree LTotal;
  for (const TypeCompositionCoursPrev& c : ACours.ListeCompositions) {
    if (c.NombreCours == 0) continue;
    // Two courses of one hour count 2 h, 1 h when Quinzaine is set and 4 h when Dedoublement is
    // set. With both flags the two factors cancel out and the result is 2 h again.
    TypeDuree t = c.DureeCours * double(c.NombreCours);
    if (c.Quinzaine) t = t / 2.0;
    if (c.Dedoublement) t = t * 2.0;
    LTotal = LTotal + t;
  }
  // The weighting is one factor for the whole course, so it is applied once to the sum and not to
  // each composition.
  if (AAvecPonderation)
    LTotal = LTotal * F.Ponderations->GetValeur(F.CoursPrev->GetPonderation(ACours));
  return LTotal;
}

TypeDuree TRequetesPrevisionnels::GetDureeCoursPrevisionnel(uint32_t ACours,
                                                            bool AAvecPonderation) {
  // An unknown course number gives DureeNulle, which a caller cannot tell from a course without
  // compositions.
  const TypeCoursPrevisionnel* c = F.CoursPrev->TrouverArticle(ACours);
  return c ? DureeDesCompositions(*c, AAvecPonderation) : DureeNulle;
}

// Cuts ADuree into courses by comparing it with the sequence duration S of the grid. Below 2 S it
// stays whole, below 8 S a row of KLignes sets the cut, and from 8 S on it is cut into courses of
// three sequences. A null or negative duration gives an empty list. ADedoublement is copied to
// each composition and does not change the cut.
std::vector<TypeCompositionCoursPrev> TRequetesPrevisionnels::CompositionParDefaut(
    TypeDuree ADuree, bool ADedoublement) const {
  std::vector<TypeCompositionCoursPrev> r;
  if (ComparerDureesPrev(ADuree, DureeNulle) <= 0) return r;
  const TypeDuree S = F.Grille ? F.Grille->GetDureeSequence() : DureeNulle;
  // Without a sequence duration no row below would end the cutting.
  if (ComparerDureesPrev(S, DureeNulle) <= 0 || ComparerDureesPrev(ADuree, S * 2.0) < 0) {
    r.push_back(CompositionPrev(1, ADuree, ADedoublement));
    return r;
  }
  // The rows "D < k S": the courses of one and two sequences, and the
  // sequences they take.
  struct TLigne {
    uint32_t Simples, Doubles;
  };
  // Row k is reached for durations from (k + 2) S up to, but not including, (k + 3) S, and takes k
  // + 1 sequences itself. What remains is therefore at least one sequence and less than two.
  // Changing a row without keeping its total at k + 1 would break this.
  static constexpr TLigne KLignes[] = {{1, 0}, {2, 0}, {3, 0}, {2, 1}, {3, 1}, {2, 2}};
  for (size_t k = 0; k < std::size(KLignes); ++k) {
    if (ComparerDureesPrev(ADuree, S * double(k + 3)) >= 0) continue;
    const TLigne& l = KLignes[k];
    r.push_back(CompositionPrev(l.Simples, S, ADedoublement));
    if (l.Doubles) r.push_back(CompositionPrev(l.Doubles, S * 2.0, ADedoublement));
    // With D = 5 S the row {2, 1} applies: two courses of S and one of 2 S take 4 S, and R is S.
    // With D = 2.5 S the row {1, 0} takes S, and R is 1.5 S.
    const TypeDuree R = ADuree - S * double(l.Simples + 2 * l.Doubles);
    if (ComparerDureesPrev(R, DureeNulle) <= 0) return r;
    // The front entry is the one with the single-sequence courses, so a remainder of exactly one
    // sequence joins it instead of making a second entry of the same duration. For D = 3 S the row
    // {2, 0} leaves S, and the result is one entry of three courses.
    if (ComparerDureesPrev(R, r.front().DureeCours) == 0)
      ++r.front().NombreCours;
    else
      r.push_back(CompositionPrev(1, R, ADedoublement));
    return r;
  }
  // Reached only from 8 S upwards. Ten sequences give three courses of 3 S and one more of S; nine
  // give three courses and no remainder, so no empty course is added.
  const TypeDuree LTriple = S * 3.0;
  const int32_t n = TypeDuree::Div(ADuree, LTriple);
  r.push_back(CompositionPrev(uint32_t(n), LTriple, ADedoublement));
  const TypeDuree R = ADuree - LTriple * double(n);
  if (ComparerDureesPrev(R, DureeNulle) > 0) r.push_back(CompositionPrev(1, R, ADedoublement));
  return r;
}

// --- Forecast courses.

uint32_t TRequetesPrevisionnels::GetCoursPrevisionnelDeService(uint32_t AService) {
  const TypeServicePrevisionnel* s = F.Services->TrouverArticle(AService);
  // A course is keyed either by a service with alignment 0, or by an alignment with service 0. A
  // service inside a subject alignment has to be looked up through the alignment, since its own
  // number is not part of that key.
  if (s && s->NumeroAlignementMatiere != 0)
    return CoursPrevisionnelDAlignementMatiere(s->NumeroAlignementMatiere);
  return F.CoursPrev->ChercherParServiceEtAlignement(AService, 0);
}

uint32_t TRequetesPrevisionnels::CoursPrevisionnelDAlignementMatiere(uint32_t AAlignementMatiere) {
  // The key is the alignment above the subject alignment, so all subject alignments under the same
  // alignment lead to the same course. An unknown subject alignment gives 0.
  const TypeAlignementMatierePrevisionnel* a =
      F.AlignementsMatiere->TrouverArticle(AAlignementMatiere);
  return a ? F.CoursPrev->ChercherParServiceEtAlignement(0, a->NumeroAlignementPrev) : 0;
}

uint32_t TRequetesPrevisionnels::CoursPrevisionnelDeProfesseurPrevisionnel(
    uint32_t AProfesseurPrev) {
  const TypeProfesseurPrevisionnel* p = F.ProfsPrev->TrouverArticle(AProfesseurPrev);
  if (!p || p->NumeroAlignementMatiere == 0) return 0;
  return CoursPrevisionnelDAlignementMatiere(p->NumeroAlignementMatiere);
}

std::vector<uint32_t> TRequetesPrevisionnels::ProfesseursPrevisionnelsDeCours(uint32_t ACours) {
  const TypeCoursPrevisionnel* c = F.CoursPrev->TrouverArticle(ACours);
  // The walk runs from the course to its alignment, then to the subject alignments and their
  // forecast teachers. A course keyed by a service has alignment 0, and thus no teachers to list
  // here.
  if (!c || c->NumeroAlignementPrev == 0) return {};
  TypeEnsembleCardinal r;
  for (uint32_t am : F.AlignementsMatiere->ListerParAlignement(c->NumeroAlignementPrev))
    for (uint32_t p : F.ProfsPrev->ListerParAlignementMatiere(am)) r.Add(p);
  return r.GetItems();
}

// --- Levels, classes and disciplines.

int64_t TRequetesPrevisionnels::GetNiveauCommun(uint32_t AAlignement) {
  const std::vector<uint32_t> LServices = F.Services->ListerParAlignement(AAlignement);
  // The result has three meanings: a level number when all the classes found agree, 0 when there
  // is no service or the levels differ, and -1 when there are services but none leads to a known
  // class. Levels 3 and 3 give 3; levels 3 and 4 give 0. The signed 64-bit type leaves room for -1
  // beside every 32-bit number.
  if (LServices.empty()) return 0;
  int64_t r = -1;
  for (uint32_t n : LServices) {
    const TypeServicePrevisionnel* s = F.Services->TrouverArticle(n);
    const TypeClassePrev* c = s ? F.ClassesPrev->TrouverArticle(s->NumeroClassePrev) : nullptr;
    if (!c) continue;
    if (r == -1)
      r = c->NumeroNiveau;
    else if (r != int64_t(c->NumeroNiveau))
      return 0;
  }
  return r;
}

uint32_t TRequetesPrevisionnels::DisciplineDeProfesseurPourAlignement(uint32_t AProfesseur,
                                                                      uint32_t AAlignementMatiere) {
  // The set holds each discipline taught in the subject alignment once. It stays empty for an
  // unknown alignment, and a teacher with several disciplines then gets the main one.
  TypeEnsembleCardinal LDisciplinesAlignement;
  if (F.AlignementsMatiere->ArticleExiste(AAlignementMatiere))
    for (uint32_t n : F.Services->ListerParAlignementMatiere(AAlignementMatiere)) {
      const TypeServicePrevisionnel* s = F.Services->TrouverArticle(n);
      const TypeMatiere* m = s ? F.Matieres->TrouverArticle(s->NumeroMatiere) : nullptr;
      if (m) LDisciplinesAlignement.Add(m->NumeroDiscipline);
    }
  // Without a known teacher the alignment alone decides, and only when it has a single discipline;
  // with none or several the answer is 0.
  if (!F.Professeurs->ArticleExiste(AProfesseur))
    return LDisciplinesAlignement.Count() == 1 ? LDisciplinesAlignement[0] : 0;
  const std::vector<uint32_t> LDisciplines =
      F.RelationsProfDiscipline->ListerDisciplinesDeProfesseur(AProfesseur);
  if (LDisciplines.empty()) return 0;
  // A teacher's only discipline is returned even when the alignment does not contain it.
  if (LDisciplines.size() == 1) return LDisciplines.front();
  uint32_t LCommune = 0;
  int32_t LNbCommunes = 0;
  for (uint32_t d : LDisciplines)
    if (LDisciplinesAlignement.Contains(d)) {
      LCommune = d;
      ++LNbCommunes;
    }
  // Exactly one shared discipline settles the choice: a teacher of {4, 7} in an alignment of {7,
  // 9} gets 7. With none or several shared, the main discipline of the teacher is used.
  if (LNbCommunes == 1) return LCommune;
  return F.RelationsProfDiscipline->GetDisciplinePrincipale(AProfesseur);
}

std::vector<uint32_t> TRequetesPrevisionnels::ClassesDeAlignementMatiere(
    uint32_t AAlignementMatiere) {
  std::vector<uint32_t> r;
  for (uint32_t n : F.Services->ListerParAlignementMatiere(AAlignementMatiere)) {
    const TypeServicePrevisionnel* s = F.Services->TrouverArticle(n);
    // The search through r keeps each class once and in the order in which the services first name
    // it.
    if (s && std::find(r.begin(), r.end(), s->NumeroClassePrev) == r.end())
      r.push_back(s->NumeroClassePrev);
  }
  return r;
}

std::vector<uint32_t> TRequetesPrevisionnels::ClassesDeProfesseurPrevisionnel(
    uint32_t AProfesseurPrev) {
  const TypeProfesseurPrevisionnel* p = F.ProfsPrev->TrouverArticle(AProfesseurPrev);
  // A row with its own subject alignment answers for itself, and the rows below it are not
  // visited.
  if (p && p->NumeroAlignementMatiere != 0)
    return ClassesDeAlignementMatiere(p->NumeroAlignementMatiere);
  // Every row below, each once (the walk keeps the rows met), gives the
  // classes of its subject alignment; rows without one give theirs through
  // the rows below them, already in the walk.
  TypeEnsembleCardinal r;
  for (uint32_t d : F.RelationsProfsPrev->EnsembleDescendants(AProfesseurPrev)) {
    const TypeProfesseurPrevisionnel* x = F.ProfsPrev->TrouverArticle(d);
    if (!x || x->NumeroAlignementMatiere == 0) continue;
    for (uint32_t c : ClassesDeAlignementMatiere(x->NumeroAlignementMatiere)) r.Add(c);
  }
  return r.GetItems();
}

std::vector<uint32_t> TRequetesPrevisionnels::NiveauxDeProfesseurPrevisionnel(
    uint32_t AProfesseurPrev) {
  TypeEnsembleCardinal r;
  for (uint32_t c : ClassesDeProfesseurPrevisionnel(AProfesseurPrev)) {
    const TypeClassePrev* x = F.ClassesPrev->TrouverArticle(c);
    // A class whose level is 0 has no level to report, so 0 never appears in the result.
    if (x && x->NumeroNiveau != 0) r.Add(x->NumeroNiveau);
  }
  return r.GetItems();
}

bool TRequetesPrevisionnels::EstSouhaiteSurNiveau(uint32_t AProfesseur, uint32_t ANiveau) {
  TypeEnsembleCardinal LNiveaux;
  for (uint32_t n : F.RelationsProfsPrev->ListerParProfSouhaite(AProfesseur, true)) {
    const TypeProfesseurPrevisionnel* p = F.ProfsPrev->TrouverArticle(n);
    // Rows without a subject alignment are skipped here, although NiveauxDeProfesseurPrevisionnel
    // could gather levels from the rows below them. The test after each row ends the search at the
    // first match.
    if (!p || p->NumeroAlignementMatiere == 0) continue;
    for (uint32_t l : NiveauxDeProfesseurPrevisionnel(n)) LNiveaux.Add(l);
    if (LNiveaux.Contains(ANiveau)) return true;
  }
  return false;
}

// --- Head counts.

uint32_t TRequetesPrevisionnels::EffectifCalculeDeService(uint32_t AService) {
  const TypeServicePrevisionnel* s = F.Services->TrouverArticle(AService);
  if (!s) return 0;
  // Several relations of the service can belong to the same MEF, whose pupils must be counted
  // once. If two relations lead to one MEF with 18 pupils in the class, the total is 18 and not
  // 36.
  std::set<uint32_t> LMEF;
  for (uint32_t n : F.RelationsServiceMatiereMEF->ListerRelationsMatiereMEF(AService)) {
    const TypeRelationMatiereMEF* r = F.RelationsMatiereMEF->TrouverArticle(n);
    const TypeMEF* m = r ? F.MEF->TrouverArticle(r->NumeroMEF) : nullptr;
    // The computation holds only when each relation concerns the whole MEF. One relation with a
    // different head count, or without its MEF, makes the whole result 0, as for an unknown
    // service.
    if (!m || m->EffectifMEF != r->Effectif) return 0;
    LMEF.insert(r->NumeroMEF);
  }
  uint32_t LTotal = 0;
  for (uint32_t m : LMEF) LTotal += F.RelationsClassePrevMEF->GetEffectif(s->NumeroClassePrev, m);
  return LTotal;
}

bool TRequetesPrevisionnels::EstEffectifDeServiceCoherent(uint32_t AService) {
  const TypeServicePrevisionnel* s = F.Services->TrouverArticle(AService);
  if (!s) return false;
  const uint32_t LEffectif = s->Effectif;
  // The reference is computed on the root of the service's tree, so a service below it is compared
  // with the head count of the root and not with one of its own.
  return LEffectif == EffectifCalculeDeService(F.Services->Racine(AService));
}

std::vector<uint32_t> TRequetesPrevisionnels::ServicesAEffectifCoherent(uint32_t AClassePrev) {
  TypeEnsembleCardinal r;
  for (uint32_t n : F.Services->ListerParClassePrev(AClassePrev))
    if (EstEffectifDeServiceCoherent(n)) r.Add(n);
  return r.GetItems();
}

std::vector<uint32_t> TRequetesPrevisionnels::ServicesPeresAEffectifDeClasse(uint32_t AClassePrev) {
  // The class head count is the sum over its MEF rows, kept in 64 bits; the services' head counts
  // are widened to match. Only services marked EstPere are kept.
  int64_t LEffectif = 0;
  for (uint32_t n : F.RelationsClassePrevMEF->ListerParClassePrev(AClassePrev))
    LEffectif += F.RelationsClassePrevMEF->Article(n).Effectif;
  TypeEnsembleCardinal r;
  for (uint32_t n : F.Services->ListerParClassePrev(AClassePrev)) {
    const TypeServicePrevisionnel* s = F.Services->TrouverArticle(n);
    if (s && s->EstPere && int64_t(s->Effectif) == LEffectif) r.Add(n);
  }
  return r.GetItems();
}

// --- Level-wide structures.

bool TRequetesPrevisionnels::StructurePRVDeRelationMatiereMEF(uint32_t ARelation,
                                                              TypeGenreDureePrev AGenre,
                                                              uint32_t& AStructure) {
  // Cleared first so that the early return for a relation without its MEF leaves 0 and not the
  // caller's old value.
  AStructure = 0;
  const TypeRelationMatiereMEF* r = F.RelationsMatiereMEF->TrouverArticle(ARelation);
  const TypeMEF* m = r ? F.MEF->TrouverArticle(r->NumeroMEF) : nullptr;
  if (!m) return false;
  const uint32_t LMatiere = F.RelationsMatiereMEF->GetMatiereEtMatiereMere(ARelation).first;
  // The establishment duration of the genre is part of the key. Two relations that differ only by
  // that duration belong to different structures, and changing it leads the relation to another
  // structure or to none.
  AStructure = F.StructuresPRV->ChercherParCle(
      m->NumeroNiveau, LMatiere, r->ModaliteDElection, r->NumeroMatiere, r->NumeroDiscipline,
      AGenre, DureeEtablissementDeGenre(*r, AGenre), r->NumeroPonderation);
  return F.StructuresPRV->ArticleExiste(AStructure);
}

bool TRequetesPrevisionnels::EstMatiereEnseigneeAuNiveau(uint32_t AStructure) {
  const TypeStructurePRV* p = F.StructuresPRV->TrouverArticle(AStructure);
  if (!p) return false;
  // One relation of the structure's subject whose MEF is at the structure's level is enough.
  for (uint32_t n : F.RelationsMatiereMEF->ListerParMatiere(p->NumeroMatiere)) {
    const TypeMEF* m = F.MEF->TrouverArticle(F.RelationsMatiereMEF->Article(n).NumeroMEF);
    if (m && m->NumeroNiveau == p->NumeroNiveau) return true;
  }
  return false;
}

uint32_t TRequetesPrevisionnels::EffectifDeStructurePRV(uint32_t AStructure) {
  const TypeStructurePRV* p = F.StructuresPRV->TrouverArticle(AStructure);
  if (!p) return 0;
  uint32_t LTotal = 0;
  for (uint32_t n : F.RelationsStructureMatiereMEF->ListerRelationsMatiereMEF(AStructure)) {
    const TypeRelationMatiereMEF* r = F.RelationsMatiereMEF->TrouverArticle(n);
    // Only relations with a positive duration in the structure's own genre add their pupils. For a
    // structure of genre gdpReduite, a relation without reduced hours adds nothing.
    if (r && ComparerDureesPrev(DureeEtablissementDeGenre(*r, p->GenreDuree), DureeNulle) > 0)
      LTotal += r->Effectif;
  }
  return LTotal;
}

uint32_t TRequetesPrevisionnels::EffectifParClasseMinimal(uint32_t AStructure) {
  // LTrouve marks the first value, because starting the minimum from r = 0 would always give 0.
  // Sizes 30 and 24 give 24; without a usable relation the result stays 0.
  bool LTrouve = false;
  uint32_t r = 0;
  for (uint32_t n : F.RelationsStructureMatiereMEF->ListerRelationsMatiereMEF(AStructure)) {
    const TypeRelationMatiereMEF* x = F.RelationsMatiereMEF->TrouverArticle(n);
    const TypeMEF* m = x ? F.MEF->TrouverArticle(x->NumeroMEF) : nullptr;
    if (!m) continue;
    r = LTrouve ? std::min(r, m->EffectifParClasse) : m->EffectifParClasse;
    LTrouve = true;
  }
  return r;
}

uint32_t TRequetesPrevisionnels::EffectifParGroupeMinimal(uint32_t AStructure) {
  bool LTrouve = false;
  uint32_t r = 0;
  for (uint32_t n : F.RelationsStructureMatiereMEF->ListerRelationsMatiereMEF(AStructure)) {
    const TypeRelationMatiereMEF* x = F.RelationsMatiereMEF->TrouverArticle(n);
    // The group size is stored on the relation itself, so unlike EffectifParClasseMinimal this
    // needs no MEF.
    if (!x) continue;
    r = LTrouve ? std::min(r, x->EffectifParGroupe) : x->EffectifParGroupe;
    LTrouve = true;
  }
  return r;
}

// --- Grouping.

bool TRequetesPrevisionnels::SontServicesRegroupables(std::span<const uint32_t> AServices,
                                                      TypeGenreDureePrev AGenre) {
  // Every service is compared with the first on duration, subject, election mode, weighting and
  // class level. An empty list, or a service whose row or class is missing, gives false; a single
  // service with its class gives true.
  if (AServices.empty()) return false;
  const TypeServicePrevisionnel* s0 = F.Services->TrouverArticle(AServices[0]);
  const TypeClassePrev* c0 = s0 ? F.ClassesPrev->TrouverArticle(s0->NumeroClassePrev) : nullptr;
  if (!c0) return false;
  const TypeDuree d0 = TXiServicePrevisionnel::DureeEnreg(AGenre, *s0);
  for (size_t i = 1; i < AServices.size(); ++i) {
    const TypeServicePrevisionnel* s = F.Services->TrouverArticle(AServices[i]);
    const TypeClassePrev* c = s ? F.ClassesPrev->TrouverArticle(s->NumeroClassePrev) : nullptr;
    if (!c) return false;
    if (ComparerDureesPrev(TXiServicePrevisionnel::DureeEnreg(AGenre, *s), d0) != 0) return false;
    if (s->NumeroMatiere != s0->NumeroMatiere || s->ModaliteDElection != s0->ModaliteDElection ||
        s->NumeroPonderation != s0->NumeroPonderation || c->NumeroNiveau != c0->NumeroNiveau)
      return false;
  }
  return true;
}

bool TRequetesPrevisionnels::SontStructuresRegroupables(uint32_t AStructure1,
                                                        uint32_t AStructure2) {
  const TypeStructureClassePrev* s1 = F.StructuresClassePrev->TrouverArticle(AStructure1);
  const TypeStructureClassePrev* s2 = F.StructuresClassePrev->TrouverArticle(AStructure2);
  if (!s1 || !s2 || s1->NumeroDiscipline != s2->NumeroDiscipline ||
      s1->GenreDuree != s2->GenreDuree)
    return false;
  // The set merges the services of both structures, so one that belongs to both is checked once.
  // If neither has a service, the list is empty and the answer is false.
  TypeEnsembleCardinal LServices;
  for (uint32_t s : F.RelationsStructureService->ListerServices(AStructure1)) LServices.Add(s);
  for (uint32_t s : F.RelationsStructureService->ListerServices(AStructure2)) LServices.Add(s);
  const std::vector<uint32_t> l = LServices.GetItems();
  return SontServicesRegroupables(l, s1->GenreDuree);
}

bool TRequetesPrevisionnels::SontToutesStructuresRegroupables(
    std::span<const uint32_t> AStructures) {
  // Fewer than two structures leave nothing to group, hence false. Each later structure is then
  // paired with the first.
  if (AStructures.size() < 2) return false;
  for (size_t i = 1; i < AStructures.size(); ++i)
    if (!SontStructuresRegroupables(AStructures[0], AStructures[i])) return false;
  return true;
}

bool TRequetesPrevisionnels::EstStructureDeRegroupement(uint32_t AStructure) {
  return F.RelationsStructureService->ListerServices(AStructure).size() > 1;
}

// --- Alignments.

TColor TRequetesPrevisionnels::CouleurLaMoinsUtilisee(uint32_t ANiveau) {
  // One counter per palette entry, at the same index as in KCouleursAlignement.
  int32_t LNombres[KNombreCouleursAlignement] = {};
  for (uint32_t n : F.Alignements->GetNumerosArticles()) {
    const TColor LCouleur = F.Alignements->Article(n).Couleur;
    const TColor* p =
        std::find(std::begin(KCouleursAlignement), std::end(KCouleursAlignement), LCouleur);
    // Colours outside the palette are not counted, and testing that first avoids walking the
    // services of those alignments. Alignments with mixed levels give 0 and those without any
    // known class give -1, so neither counts towards a nonzero level.
    if (p == std::end(KCouleursAlignement) || GetNiveauCommun(n) != int64_t(ANiveau)) continue;
    ++LNombres[p - std::begin(KCouleursAlignement)];
  }
  // min_element returns the first of equal minima: counts of 1, 1, 0, 0 at the start pick the
  // third colour, and a level without alignments gets the first.
  return KCouleursAlignement[std::min_element(std::begin(LNombres), std::end(LNombres)) -
                             std::begin(LNombres)];
}

uint32_t TRequetesPrevisionnels::MatiereCommuneDesAlignements(
    std::span<const uint32_t> AAlignements) {
  // "No common subject" is reported as NumeroMatiereVide, not 0. Subjects 3 and 3 give 3, while 3
  // and 8 give that number, as does an empty list. Unknown alignments are ignored.
  const uint32_t LVide = F.Matieres->NumeroMatiereVide();
  uint32_t r = LVide;
  for (uint32_t n : AAlignements) {
    const TypeAlignementPrevisionnel* a = F.Alignements->TrouverArticle(n);
    if (!a) continue;
    if (r == LVide)
      r = a->NumeroMatiere;
    else if (r != a->NumeroMatiere)
      return LVide;
  }
  return r;
}

}  // namespace tessaron
