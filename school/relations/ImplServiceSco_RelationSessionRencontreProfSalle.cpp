// The service of the room a teacher receives in during a meeting session.
// Assigning a teacher's room for a session gives the room to his first row
// of the session (by the index's order) and answers its number, or makes the
// row when he has none: assigning twice leaves one row. Creation with no test
// of its own; the room's setter requires a room.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationSessionRencontreProfSalle.h"
#include "school/model/life/TableSco_RelationSessionRencontreProfSalle.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Salle.h"

namespace tessaron {

namespace relation_session_rencontre_prof_salle {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationSessionRencontreProfSalle>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Salles = TableSco<&TBaseXiSco::XiSalle>;
constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionRencontre>;

class TMethodesRelationSessionRencontreProfSalle
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationSessionRencontreProfSalle {
 public:
  TS_CLASSE(TMethodesRelationSessionRencontreProfSalle, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationSessionRencontreProfSalle)
  explicit TMethodesRelationSessionRencontreProfSalle(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  void AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(uint32_t ANumeroProfesseur,
                                                                 uint32_t ANumeroSession,
                                                                 uint32_t ANumeroSalle,
                                                                 uint32_t& ANumeroCree) override {
    IPtr<IServiceRelationSessionRencontreProfSalle> s =
        ServiceRequis<IServiceRelationSessionRencontreProfSalle>(B);
    const std::vector<uint32_t> LLignes =
        B->XiRelationSessionRencontreProfSalle()->ListerParSessionEtProfesseur(ANumeroSession,
                                                                               ANumeroProfesseur);
    if (LLignes.empty()) {
      s->Creer(ANumeroProfesseur, ANumeroSalle, ANumeroSession, ANumeroCree);
      return;
    }
    ANumeroCree = LLignes.front();
    s->ModifierSalle(ANumeroCree, ANumeroSalle);
  }

 private:
  TBaseXiSco* B;
};

}  // namespace relation_session_rencontre_prof_salle

const TDeclarationService& DeclarationServiceRelationSessionRencontreProfSalle() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_session_rencontre_prof_salle;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationSessionRencontreProfSalle",
      .Interface = IServiceRelationSessionRencontreProfSalle::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierSalle",
                      .Genre = Modification,
                      .Champ = u"NumeroSalle",
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroProfesseur", &Professeurs},
                {u"Creer", u"ANumeroSalle", &Salles},
                {u"Creer", u"ANumeroSessionRencontre", &Sessions},
                {u"AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero", u"ANumeroProfesseur",
                 &Professeurs},
                {u"AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero", u"ANumeroSession",
                 &Sessions},
                {u"AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero", u"ANumeroSalle",
                 &Salles},
                {u"ModifierSalle", u"ANumeroSalle", &Salles, Existant}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationSessionRencontreProfSalle>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationSessionRencontreProfSalle);

}  // namespace tessaron
