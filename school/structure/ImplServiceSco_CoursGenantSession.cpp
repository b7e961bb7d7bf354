// The courses that hinder a council session (IServiceCoursGenantSession):
// one record per (session, course) with the course's priority during the
// session. Called by the clients, by the course writer (a course's records
// deleted with it or when it becomes a father) and by the session service
// (copies of a session). A priority that leaves pcgAnnule, and a deletion
// whatever the priority, remove the labels the session put on the course
// over the session's weeks where the course still runs, in the same level.
// CreerPourSession makes, in one transaction, the records missing for
// every course that can hinder the session; ChangerPrioriteDeSession
// answers false for a course without record in the session and for a
// mandatory priority asked for a course a council of the session needs.
// Rights are checked at dispatch. Main thread only.
#include <cstdint>
#include <span>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_CoursGenantSession.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/queries/grading/RequetesSessionsConseil.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_cours_genant_session {

// The labels of the course over the session's weeks, where it runs.
void OterEtiquettesDeSession(TBaseXiSco* B, const TypeCoursGenantSession& r) {
  const TypeDomaine W = B->RequetesSessionsConseil()->DomaineDeSession(r.NumeroSession);
  if (B->XiRelationCoursEtiquette()->ListerEtiquetagesDuCoursSurDomaine(r.NumeroCours, W).empty())
    return;
  ServiceRequis<IServiceRelationCoursEtiquette>(B)->SupprimerSiCoursNonAnnule(r.NumeroCours, W);
}

void ModifierPriorite(TAppelDeclare& a) {
  TXiCoursGenantSession* t = a.Base->XiCoursGenantSession();
  TypeCoursGenantSession r;
  t->LireExistant(a.Numero, r);
  const TypePrioriteCoursGenant LNouvelle = Parametre<TypePrioriteCoursGenant>(a, u"APriorite");
  const bool LSortDAnnule = r.Priorite == pcgAnnule && LNouvelle != pcgAnnule;
  r.Priorite = LNouvelle;
  t->Modifier(a.Numero, r);
  if (LSortDAnnule) OterEtiquettesDeSession(a.Base, r);
}

void AvantSupprimer(TAppelDeclare& a) {
  OterEtiquettesDeSession(a.Base, *static_cast<const TypeCoursGenantSession*>(a.Enregistrement));
}

constexpr auto& CoursGenants = TableSco<&TBaseXiSco::XiCoursGenantSession>;
constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionConseil>;
constexpr auto& Cours = TableSco<&TBaseXiSco::XiCours>;

class TMethodesCoursGenantSession : public TObjetInterfacable,
                                    public TNonApplicable_IServiceCoursGenantSession {
 public:
  TS_CLASSE(TMethodesCoursGenantSession, TObjetInterfacable)
  TS_INTERFACES(IServiceCoursGenantSession)
  explicit TMethodesCoursGenantSession(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  bool ChangerPrioriteDeSession(uint32_t ANumeroCours, uint32_t ANumeroSession,
                                const TypePrioriteCoursGenant& APriorite) override {
    TCustomXi::VerifierArticleExiste(FBase->XiCours(), ANumeroCours, false);
    TCustomXi::VerifierArticleExiste(FBase->XiSessionConseil(), ANumeroSession, false);
    const uint32_t n =
        FBase->XiCoursGenantSession()->ChercherCoursGenant(ANumeroSession, ANumeroCours);
    if (n == 0) return false;
    if (APriorite == pcgObligatoire &&
        FBase->RequetesConseils()->CoursGeneParConseil(ANumeroCours, ANumeroSession))
      return false;
    ServiceRequis<IServiceCoursGenantSession>(FBase)->ModifierPriorite(n, APriorite);
    return true;
  }

  IPtr<IResultat> ChangerPrioriteDuTableauDeSession(
      std::span<const uint32_t> ATableauCours, uint32_t ANumeroSession,
      const TypePrioriteCoursGenant& APriorite,
      const TypeOptionOperationTableau& AOption) override {
    return ExecuterSurTableauEnNiveaux(
        FBase, CreerResultatModificationTableauPartielle(0), FBase->XiCours(), ATableauCours,
        AOption, [&](uint32_t c) { ChangerPrioriteDeSession(c, ANumeroSession, APriorite); },
        false);
  }

  void CreerPourSession(uint32_t ANumeroSession) override {
    TCustomXi::VerifierArticleExiste(FBase->XiSessionConseil(), ANumeroSession, false);
    TXiCoursGenantSession* t = FBase->XiCoursGenantSession();
    IPtr<IServiceCoursGenantSession> s = ServiceRequis<IServiceCoursGenantSession>(FBase);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    for (uint32_t c : t->ListerCoursPouvantGener()) {
      if (t->ChercherCoursGenant(ANumeroSession, c)) continue;
      uint32_t LCree = 0;
      s->Creer(ANumeroSession, c, pcgObligatoire, LCree);
    }
    LPortee.Valider();
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_cours_genant_session

const TDeclarationService& DeclarationServiceCoursGenantSession() {
  using enum TypeOperationDeclaree;
  using namespace service_cours_genant_session;
  static const TDeclarationService d{
      .Nom = u"TServiceCoursGenantSession",
      .Interface = IServiceCoursGenantSession::IID,
      .Table = &CoursGenants,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierPriorite",
                      .Genre = Modification,
                      .Remplacer = &ModifierPriorite},
                     {.Methode = u"ModifierPrioriteTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansSucces = true,
                      .Remplacer = &ModifierPriorite},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSupprimer},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .Avant = &AvantSupprimer}},
      .Liens = {{u"Creer", u"ANumeroSession", &Sessions},
                {u"Creer", u"ANumeroCours", &Cours},
                {u"ChangerPrioriteDeSession", u"ANumeroCours", &Cours},
                {u"ChangerPrioriteDeSession", u"ANumeroSession", &Sessions},
                {u"ChangerPrioriteDuTableauDeSession", u"ATableauCours.Elements", &Cours},
                {u"ChangerPrioriteDuTableauDeSession", u"ANumeroSession", &Sessions},
                {u"CreerPourSession", u"ANumeroSession", &Sessions}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesCoursGenantSession>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCoursGenantSession);

}  // namespace tessaron
