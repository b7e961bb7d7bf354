// The planned structures of a level (IServiceStructurePRV): a subject's
// classes and groups for one kind of duration, from the subject-per-MEF
// relations linked to it. The counts are ceilings of the pupils over the
// smallest count per class or group; a smallest count of 0 is an error of
// the element, its counts left as they were. The discipline rows follow the
// counts when asked (one per class, one per group, indices from 1, the
// discipline of the first linked relation); their failures do not stop the
// others. A deletion takes the discipline rows and the relation links
// first. Main thread only.
#include <cmath>
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_RelationDisciplineStructurePRV.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_structure_prv {

// The number shown is the structure's GetIdent value, not the record number that the service's
// methods take.
TS_RESOURCESTRING(RS_DiviseurNul,
                  u"La structure %d n'a pas d'effectif minimal par classe ou par groupe");

constexpr auto& Structures = TableSco<&TBaseXiSco::XiStructurePRV>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
// Serves both the subject and the sub-subject, which are records of the same table.
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& Disciplines = TableSco<&TBaseXiSco::XiDiscipline>;
constexpr auto& Ponderations = TableSco<&TBaseXiSco::XiPonderation>;
constexpr auto& RelationsMatiereMEF = TableSco<&TBaseXiSco::XiRelationMatiereMEF>;

// The integer part, plus one when the quotient has a fraction.
uint32_t Plafond(uint32_t AEffectif, uint32_t ADiviseur) {
  // Integer arithmetic gives the ceiling without rounding errors: 61 pupils by 30 is 90 / 30 = 3,
  // and 60 by 30 is 89 / 30 = 2. ADiviseur must not be 0; Calculer tests it before each call.
  return (AEffectif + ADiviseur - 1) / ADiviseur;
}

void ActualiserRelationsDiscipline(TBaseXiSco* B, uint32_t S) {
  TypeStructurePRV s;
  // The wanted counts are read from the table, so a caller must write its change before calling. A
  // structure that cannot be read is left alone without an error.
  if (!B->XiStructurePRV()->Lire(S, s)) return;
  TXiRelationDisciplineStructurePRV* t = B->XiRelationDisciplineStructurePRV();
  const std::vector<uint32_t> LDisciplines =
      B->XiRelationStructureMatiereMEF()->ListerDisciplines(S);
  IPtr<IServiceRelationDisciplineStructurePRV> r =
      ServiceRequis<IServiceRelationDisciplineStructurePRV>(B);
  // Both kinds are brought in line on each call, even when only one count has changed.
  for (const auto& e : {std::pair{GS_Classe, s.NombreClasses}, {GS_Groupe, s.NombreGroupes}}) {
    const TypeGenreStructure g = e.first;
    const uint32_t n = e.second;
    // The list is taken once, before any change; both loops below work from it and not from the
    // table's current state.
    const std::vector<uint32_t> l = t->ListerParStructureEtGenre(S, g);
    // Each row in a level of its own: a failure undoes that row alone.
    auto Essayer = [&](auto AEtape) {
      // When the step throws, Valider is skipped and the level closes without keeping that row's
      // change. Only Exception and its descendants are swallowed; anything else leaves the
      // function.
      TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
      try {
        AEtape();
        LPortee.Valider();
      } catch (const Exception&) {
      }
    };
    // Rows past the wanted count go, in list order: with 4 rows and a count of 2, l[2] and l[3]
    // are deleted. A count of 0 deletes them all.
    for (size_t i = n; i < l.size(); ++i) Essayer([&] { r->Supprimer(l[i]); });
    // New indices continue from the number of rows: with 1 row and a count of 3, rows 2 and 3 are
    // created. Without a linked discipline nothing can be added, though surplus rows are still
    // removed above.
    if (l.size() < n && !LDisciplines.empty())
      for (uint32_t i = uint32_t(l.size()) + 1; i <= n; ++i)
        Essayer([&] {
          uint32_t k = 0;
          r->Creer(S, i, LDisciplines.front(), g, k);
        });
  }
}

// One body for both counts: the member pointer selects the field to write and, with it, the name
// of the parameter to read. It is declared with Remplacer, so it does the writing itself.
template <uint32_t TypeStructurePRV::*Champ>
void ModifierNombre(TAppelDeclare& a) {
  TypeStructurePRV s;
  // The whole record is read and written back with one field changed, which keeps the other count
  // and the remaining fields.
  a.Base->XiStructurePRV()->LireExistant(a.Numero, s);
  s.*Champ = Parametre<uint32_t>(
      a, Champ == &TypeStructurePRV::NombreClasses ? u"ANombreClasses" : u"ANombreGroupes");
  a.Base->XiStructurePRV()->Modifier(a.Numero, s);
  // Must follow the write, since the update reads the counts from the table. A row that fails
  // there does not undo the new count.
  if (Parametre<bool>(a, u"AActualiserRelationsDiscipline"))
    ActualiserRelationsDiscipline(a.Base, a.Numero);
}

// Shared by Supprimer and SupprimerTableau, so both leave no discipline row or relation link
// behind. An empty list skips the call to its service.
void SupprimerLiens(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const std::vector<uint32_t> d =
      B->XiRelationDisciplineStructurePRV()->ListerParStructure(a.Numero);
  if (!d.empty())
    ServiceRequis<IServiceRelationDisciplineStructurePRV>(B)->SupprimerTableau(d,
                                                                               OOT_AnnulerSiErreur);
  const std::vector<uint32_t> m = B->XiRelationStructureMatiereMEF()->ListerParStructure(a.Numero);
  if (!m.empty())
    ServiceRequis<IServiceRelationStructureMatiereMEF>(B)->SupprimerTableau(m, OOT_AnnulerSiErreur);
}

// Shared by the single and the array change. The parameter is found by its name, which must stay
// identical in both methods of the interface.
void ControlerSousMatiere(TAppelDeclare& a) {
  TCustomXi::VerifierArticleExiste(a.Base->XiMatiere(),
                                   Parametre<uint32_t>(a, u"ANumeroSousMatiere"), false);
}
void ControlerPonderation(TAppelDeclare& a) {
  TCustomXi::VerifierArticleExiste(a.Base->XiPonderation(),
                                   Parametre<uint32_t>(a, u"ANumeroPonderation"), false);
}

// Holds the two methods that need code of their own. Both write through the base's service, so
// that the link checks and replacements declared for Creer and the count setters apply to them as
// well.
class TMethodesStructurePRV : public TObjetInterfacable,
                              public TNonApplicable_IServiceStructurePRV {
 public:
  TS_CLASSE(TMethodesStructurePRV, TObjetInterfacable)
  TS_INTERFACES(IServiceStructurePRV)
  explicit TMethodesStructurePRV(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void CreerDeRelationMatiereMEF(uint32_t ARelation, const TypeGenreDureePrev& AGenre,
                                 uint32_t& ANumeroCree) override;
  IPtr<IResultat> CalculerNombreStructures(std::span<const uint32_t> AStructures,
                                           const TypeOptionOperationTableau& AOption) override;

 private:
  // Handles one structure for CalculerNombreStructures. It throws when the element fails and
  // returns normally when there is nothing to compute.
  void Calculer(uint32_t S);
  // Not owned: the base must outlive this object.
  TBaseXiSco* FBase;
};

void TMethodesStructurePRV::CreerDeRelationMatiereMEF(uint32_t ARelation,
                                                      const TypeGenreDureePrev& AGenre,
                                                      uint32_t& ANumeroCree) {
  TBaseXiSco* B = FBase;
  // Stays 0 when nothing is created, which is how the caller recognises that case.
  ANumeroCree = 0;
  TypeRelationMatiereMEF r;
  B->XiRelationMatiereMEF()->LireExistant(ARelation, r);
  TypeMEF m;
  // A structure belongs to a level, so a relation whose MEF is unreadable or has no level creates
  // nothing and raises no error.
  if (!B->XiMEF()->Lire(r.NumeroMEF, m) || m.NumeroNiveau == 0) return;
  auto Positive = [](TypeDuree d) { return d > TypeDuree(); };
  TypeDuree LDuree;
  // Starting values that remain when the kind asked for has no positive duration: a request for
  // gdpDedoublee with a zero split duration creates a gdpClasse structure with a default duration.
  TypeGenreDureePrev LGenre = gdpClasse;
  if (AGenre == gdpDedoublee && Positive(r.DureeDedoubleeEtablissement)) {
    LDuree = r.DureeDedoubleeEtablissement;
    LGenre = gdpDedoublee;
  } else if (AGenre == gdpClasse && Positive(r.DureeClasseEtablissement)) {
    LDuree = r.DureeClasseEtablissement;
  } else if (AGenre == gdpReduite && Positive(r.DureeReduiteEtablissement)) {
    LDuree = r.DureeReduiteEtablissement;
    LGenre = gdpReduite;
  }
  TypeRelationMatiereMEF LMere;
  // With a mother relation, her subject is the main one and the relation's own becomes the
  // sub-subject: own subject 12 under a mother of subject 5 gives 5 and 12. Without a mother, 12
  // is passed for both.
  const uint32_t LMatiere = B->XiRelationMatiereMEF()->Lire(r.NumeroRelationMere, LMere)
                                ? LMere.NumeroMatiere
                                : r.NumeroMatiere;
  ServiceRequis<IServiceStructurePRV>(B)->Creer(m.NumeroNiveau, LMatiere, r.NumeroMatiere,
                                                r.NumeroDiscipline, r.NumeroPonderation, LDuree,
                                                LGenre, r.ModaliteDElection, ANumeroCree);
}

void TMethodesStructurePRV::Calculer(uint32_t S) {
  TBaseXiSco* B = FBase;
  TypeStructurePRV s;
  // A structure that can no longer be read is skipped without failing.
  if (!B->XiStructurePRV()->Lire(S, s)) return;
  TRequetesPrevisionnels* q = B->RequetesPrevisionnels();
  const uint32_t P = q->EffectifDeStructurePRV(S);
  // Without pupils the counts stay as they are; they are not reset to 0.
  if (P == 0) return;
  // The count that does not concern the structure's kind keeps this 0 and is written below, which
  // clears a value left from another kind.
  uint32_t D = 0, LClasses = 0, LGroupes = 0;
  switch (s.GenreDuree) {
    case gdpDedoublee:
      D = q->EffectifParClasseMinimal(S);
      // Each class is split into two groups, so the classes are rounded up first and then doubled:
      // 61 pupils with a minimum of 30 make 3 classes, hence 6 groups. Doubling before rounding
      // would give 5.
      if (D != 0) LGroupes = 2 * Plafond(P, D);
      break;
    case gdpReduite:
      // The only kind divided by the smallest group rather than the smallest class: 50 pupils with
      // a minimum of 16 give 65 / 16 = 4 groups.
      D = q->EffectifParGroupeMinimal(S);
      if (D != 0) LGroupes = Plafond(P, D);
      break;
    case gdpClasse:
      D = q->EffectifParClasseMinimal(S);
      if (D != 0) LClasses = Plafond(P, D);
      break;
    default:
      // Another kind of duration has no counting rule: its counts stay untouched and the element
      // does not fail.
      return;
  }
  // No count can be made: the element fails, its counts untouched.
  if (D == 0)
    throw EArgumentInvalide(Format(RS_DiviseurNul, {int64_t(B->XiStructurePRV()->GetIdent(S))}));
  IPtr<IServiceStructurePRV> m = ServiceRequis<IServiceStructurePRV>(B);
  // Each setter reads the record afresh, so the second keeps what the first wrote. The first also
  // aligns the group rows, but with the old group count; the second call brings them to the new
  // one.
  m->ModifierNombreClasses(S, LClasses, true);
  m->ModifierNombreGroupes(S, LGroupes, true);
}

IPtr<IResultat> TMethodesStructurePRV::CalculerNombreStructures(
    std::span<const uint32_t> AStructures, const TypeOptionOperationTableau& AOption) {
  // The lambda captures this and handles one number at a time, so the error thrown for a zero
  // minimum concerns a single structure. AOption is passed on unchanged.
  return ExecuterSurTableauEnNiveaux(FBase, CreerResultatModificationTableauPartielle(0),
                                     FBase->XiStructurePRV(), AStructures, AOption,
                                     [this](uint32_t n) { Calculer(n); });
}

}  // namespace service_structure_prv

const TDeclarationService& DeclarationServiceStructurePRV() {
  using enum TypeOperationDeclaree;
  using namespace service_structure_prv;
  // Gives the array changes the same flags, so that they differ only in method, field and optional
  // check. Left out, AAvant is an empty hook.
  auto Tableau = [](const char16_t* m, const char16_t* c, THookDeclare AAvant = {}) {
    return TOperationDeclaree{.Methode = m,
                              .Genre = Modification,
                              .Champ = c,
                              .Tableau = true,
                              .SansSucces = true,
                              .Avant = std::move(AAvant)};
  };
  // Methods missing from the operations, CreerDeRelationMatiereMEF and CalculerNombreStructures,
  // come from MethodesPropres. Among the links, only the two level changes use ZeroOuExistant,
  // which lets a structure be given level 0.
  static const TDeclarationService d{
      .Nom = u"TServiceStructurePRV",
      .Interface = IServiceStructurePRV::IID,
      .Table = &Structures,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierNiveau", .Genre = Modification, .Champ = u"NumeroNiveau"},
           Tableau(u"ModifierNiveauTableau", u"NumeroNiveau"),
           {.Methode = u"ModifierMatiere", .Genre = Modification, .Champ = u"NumeroMatiere"},
           {.Methode = u"ModifierSousMatiere",
            .Genre = Modification,
            .Champ = u"NumeroSousMatiere",
            .Avant = &ControlerSousMatiere},
           Tableau(u"ModifierSousMatiereTableau", u"NumeroSousMatiere", &ControlerSousMatiere),
           {.Methode = u"ModifierDiscipline", .Genre = Modification, .Champ = u"NumeroDiscipline"},
           Tableau(u"ModifierDisciplineTableau", u"NumeroDiscipline"),
           {.Methode = u"ModifierPonderation",
            .Genre = Modification,
            .Champ = u"NumeroPonderation",
            .Avant = &ControlerPonderation},
           Tableau(u"ModifierPonderationTableau", u"NumeroPonderation", &ControlerPonderation),
           {.Methode = u"ModifierDureeMEF", .Genre = Modification},
           {.Methode = u"ModifierNombreClasses",
            .Genre = Modification,
            .Remplacer = &ModifierNombre<&TypeStructurePRV::NombreClasses>},
           {.Methode = u"ModifierNombreGroupes",
            .Genre = Modification,
            .Remplacer = &ModifierNombre<&TypeStructurePRV::NombreGroupes>},
           {.Methode = u"ModifierModalite", .Genre = Modification},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerLiens},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .SansSucces = true,
            .Avant = &SupprimerLiens}},
      .Liens = {{u"Creer", u"ANumeroNiveau", &Niveaux},
                {u"Creer", u"ANumeroMatiere", &Matieres},
                {u"Creer", u"ANumeroSousMatiere", &Matieres},
                {u"Creer", u"ANumeroDiscipline", &Disciplines},
                {u"Creer", u"ANumeroPonderation", &Ponderations},
                {u"CreerDeRelationMatiereMEF", u"ANumeroRelationMatiereMEF", &RelationsMatiereMEF},
                {u"ModifierNiveau", u"ANumeroNiveau", &Niveaux, TypeControleLien::ZeroOuExistant},
                {u"ModifierNiveauTableau", u"ANumeroNiveau", &Niveaux,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierMatiere", u"ANumeroMatiere", &Matieres},
                {u"ModifierSousMatiere", u"ANumeroSousMatiere", &Matieres},
                {u"ModifierSousMatiereTableau", u"ANumeroSousMatiere", &Matieres},
                {u"ModifierDiscipline", u"ANumeroDiscipline", &Disciplines},
                {u"ModifierDisciplineTableau", u"ANumeroDiscipline", &Disciplines},
                {u"ModifierPonderation", u"ANumeroPonderation", &Ponderations},
                {u"ModifierPonderationTableau", u"ANumeroPonderation", &Ponderations}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // The methods object is bound to the base it is created for.
        return Nouveau<TMethodesStructurePRV>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceStructurePRV);

}  // namespace tessaron
