// The forecast courses service of a base (IServiceCoursPrevisionnel),
// called by the clients, by the forecast classes' and alignments' services
// and by the base's patchers. A course's compositions are cut from three
// weekly durations (reduced group, split class, whole class, in that order)
// by the grid's default composition, items of the same duration, fortnight
// and split adding up. The setters check existence alone; the level is 0
// or a level; deletion has no cascade. CreerPourService opens no
// transaction of its own and leaves its output untouched when it creates
// nothing. Rights are checked at dispatch. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"

namespace tessaron {

namespace service_cours_previsionnel {

// Copies the query's vector into the list type the table expects, keeping the order; an empty
// vector gives an empty list.
TypeListeCompositionCoursPrev Liste(const std::vector<TypeCompositionCoursPrev>& AItems) {
  TypeListeCompositionCoursPrev l;
  for (const TypeCompositionCoursPrev& c : AItems) l.Append(c);
  return l;
}

// The compositions of ACours cut again from the three durations.
void RemplirCompositions(TBaseXiSco* B, TypeCoursPrevisionnel& ACours, TypeDuree AClasse,
                         TypeDuree ADedoublee, TypeDuree AReduite) {
  // The lists go in as reduced, split, whole, the reverse of this function's own parameters. All
  // three durations share one type, so a swap would compile and silently mix up the groups. Only
  // the split duration asks for the default composition with true.
  TRequetesPrevisionnels* q = B->RequetesPrevisionnels();
  TXiCoursPrevisionnel::RecalculerCompositions(ACours,
                                               Liste(q->CompositionParDefaut(AReduite, false)),
                                               Liste(q->CompositionParDefaut(ADedoublee, true)),
                                               Liste(q->CompositionParDefaut(AClasse, false)));
}

// Replaces the standard modification for the operation of the same name. It reads the whole
// record, recomputes only its compositions and writes the record back, so the level and the
// service and alignment links stay as they were. The parameters are fetched by name, and these
// strings must match the interface.
void ReInitialiserSuivantDuree(TAppelDeclare& a) {
  TXiCoursPrevisionnel* t = a.Base->XiCoursPrevisionnel();
  TypeCoursPrevisionnel c;
  t->LireExistant(a.Numero, c);
  RemplirCompositions(a.Base, c, Parametre<TypeDuree>(a, u"ADureeClasse"),
                      Parametre<TypeDuree>(a, u"ADureeDedoublee"),
                      Parametre<TypeDuree>(a, u"ADureeReduite"));
  t->Modifier(a.Numero, c);
}

// Holds the one method that is more than a declared operation on a record; the create, modify and
// delete operations are described in the declaration at the end.
class TMethodesCoursPrevisionnel : public TObjetInterfacable,
                                   public TNonApplicable_IServiceCoursPrevisionnel {
 public:
  TS_CLASSE(TMethodesCoursPrevisionnel, TObjetInterfacable)
  TS_INTERFACES(IServiceCoursPrevisionnel)
  explicit TMethodesCoursPrevisionnel(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void CreerPourService(uint32_t ANumeroService, uint32_t ANumeroAlignement,
                        uint32_t& ANumeroCree) override;

 private:
  // A plain pointer that this class does not delete, so the base must outlive the object.
  TBaseXiSco* FBase;
};

// Builds a complete record in memory, then creates it in one call. The service gives the
// durations, while the owner and the level depend on whether an alignment is given.
void TMethodesCoursPrevisionnel::CreerPourService(uint32_t ANumeroService,
                                                  uint32_t ANumeroAlignement,
                                                  uint32_t& ANumeroCree) {
  TypeServicePrevisionnel s;
  FBase->XiServicePrevisionnel()->LireExistant(ANumeroService, s);
  const TypeDuree LSomme = s.DureeClasse + s.DureeDedoublee + s.DureeReduite;
  // A father service, or one whose three durations add up to nothing, gets no course. One duration
  // is enough: 0, 30 and 0 pass. Callers must set ANumeroCree beforehand if they want to tell this
  // case apart.
  if (s.EstPere || LSomme == DureeNulle) return;
  TXiCoursPrevisionnel* t = FBase->XiCoursPrevisionnel();
  TypeCoursPrevisionnel c;
  // Comes before every other assignment, so fields not set below keep their default value.
  t->ValeursParDefaut(c);
  // Without an alignment the course belongs to the service and takes the level of its class. If
  // the class cannot be read, the default level stays and the course is still created.
  if (ANumeroAlignement == 0) {
    TypeClassePrev k;
    if (FBase->XiClassePrev()->Lire(s.NumeroClassePrev, k)) c.NumeroNiveau = k.NumeroNiveau;
    c.NumeroServicePrev = ANumeroService;
  } else {
    // The query's -1 (no class readable) is no level.
    const int64_t n = FBase->RequetesPrevisionnels()->GetNiveauCommun(ANumeroAlignement);
    // The sign is tested before the cast, because -1 turned into an unsigned number would become a
    // huge level number. So -1 and 0 both give 0, and 7 gives 7.
    c.NumeroNiveau = n > 0 ? uint32_t(n) : 0;
    // The course is tied to the alignment alone; the service number is not written in this branch,
    // though the durations still come from that service.
    c.NumeroAlignementPrev = ANumeroAlignement;
  }
  // The order here is whole class, split, reduced, as the parameters of RemplirCompositions
  // expect.
  RemplirCompositions(FBase, c, s.DureeClasse, s.DureeDedoublee, s.DureeReduite);
  // Goes through the service and not straight to the table, so the creation follows the
  // CreerSurModele operation declared below, which also fills ANumeroCree.
  ServiceRequis<IServiceCoursPrevisionnel>(FBase)->CreerSurModele(c, ANumeroCree);
}

// These are references to shared table descriptors, not copies, so the addresses taken in the
// declaration stay valid for the whole run.
constexpr auto& CoursPrev = TableSco<&TBaseXiSco::XiCoursPrevisionnel>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& ServicesPrev = TableSco<&TBaseXiSco::XiServicePrevisionnel>;
constexpr auto& Alignements = TableSco<&TBaseXiSco::XiAlignementPrevisionnel>;

}  // namespace service_cours_previsionnel

// Describes the service as data: the operations on the table, the table each number parameter
// refers to, and a factory for the hand-written methods. A new operation needs its entry here,
// with names equal to those of the interface.
const TDeclarationService& DeclarationServiceCoursPrevisionnel() {
  using enum TypeOperationDeclaree;
  using namespace service_cours_previsionnel;
  using C = TypeControleLien;
  // Built on the first call and kept, so every caller gets a reference to the same object. The two
  // level operations name the field to write, while ReInitialiserSuivantDuree supplies a function
  // because it recomputes several values. Links marked ZeroOuExistant accept 0 as no level,
  // service or alignment.
  static const TDeclarationService d{
      .Nom = u"TServiceCoursPrevisionnel",
      .Interface = IServiceCoursPrevisionnel::IID,
      .Table = &CoursPrev,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ANumeroService", u"NumeroServicePrev"},
                                              {u"ANumeroAlignement", u"NumeroAlignementPrev"}}},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierNiveau",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveau",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierNiveauTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveau",
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"ReInitialiserSuivantDuree",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ReInitialiserSuivantDuree},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroNiveau", &Niveaux, C::ZeroOuExistant},
                {u"Creer", u"ANumeroService", &ServicesPrev, C::ZeroOuExistant},
                {u"Creer", u"ANumeroAlignement", &Alignements, C::ZeroOuExistant},
                {u"CreerPourService", u"ANumeroService", &ServicesPrev},
                {u"CreerPourService", u"ANumeroAlignement", &Alignements},
                {u"ModifierNiveau", u"ANumeroNiveau", &Niveaux, C::ZeroOuExistant},
                {u"ModifierNiveauTableau", u"ANumeroNiveau", &Niveaux, C::ZeroOuExistant}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Each call makes a new object bound to the base it is given; the returned IPtr holds it.
        return Nouveau<TMethodesCoursPrevisionnel>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCoursPrevisionnel);

}  // namespace tessaron
