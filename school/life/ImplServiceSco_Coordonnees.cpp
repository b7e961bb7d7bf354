// The contact details' service of a base (IServiceCoordonnees), called by
// the owners' services (pupils, staff, responsibles, establishments) and
// remotely by the clients. One record belongs to one owner: a change of
// owner's record refuses one another owner holds, and a deletion detaches
// its owner first (an establishment in its table, a pupil through the
// pupils' service; a deletion while another kind of owner still names the
// record is refused by the table's references). The mobile number's
// dialling code is made to agree with the number, or takes the school's
// default; a first e-mail may bring its consent along. Texts raised carry
// numbers, never addresses, telephones or e-mails. Main thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/serialisation/IndicatifTelephone.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/settings/ParametresContact.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_coordonnees {

constexpr auto& Coordonnees = TableSco<&TBaseXiSco::XiCoordonnees>;
constexpr auto& Villes = TableSco<&TBaseXiSco::XiVille>;
constexpr auto& Departements = TableSco<&TBaseXiSco::XiDepartement>;
constexpr auto& Pays = TableSco<&TBaseXiSco::XiPays>;

TypeCoordonnees& CoordonneesDeLAppel(TAppelDeclare& a) {
  return *static_cast<TypeCoordonnees*>(a.Enregistrement);
}

void CorrigerIndicatif(TAppelDeclare& a) {
  TypeCoordonnees& c = CoordonneesDeLAppel(a);
  c.TelephonePortable = VerifierIndicatifTelephonePortable(
      c.TelephonePortable, a.Base->ParametresContact()->GetIndicatifTelephonique());
}

// The e-mail set; with ACorrDefautEmailAutorise the consent follows a first
// e-mail, or its removal, and a change of e-mail keeps it.
void ModifierEmail(TAppelDeclare& a) {
  TXiCoordonnees* t = a.Base->XiCoordonnees();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeCoordonnees c = t->Article(a.Numero);
  const UString LAncien = c.Email;
  c.Email = *static_cast<const UString*>(a.Parametre(u"AEmail"));
  if (*static_cast<const bool*>(a.Parametre(u"ACorrDefautEmailAutorise"))) {
    if (LAncien.empty())
      c.EmailAutorise = !c.Email.empty();
    else if (c.Email.empty())
      c.EmailAutorise = false;
  }
  t->Modifier(a.Numero, c);
}

void FaireSurChangement(TAppelDeclare& a) {
  const uint32_t LAncien = a.Numero;
  const uint32_t LNouveau = *static_cast<const uint32_t*>(a.Parametre(u"ANumeroNewCoordonnees"));
  if (LAncien == LNouveau) return;
  TXiCoordonnees* t = a.Base->XiCoordonnees();
  if (LNouveau != 0 && t->ArticleExiste(LNouveau) && t->NbReferencements(LNouveau) > 0)
    throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  if (*static_cast<const bool*>(a.Parametre(u"AAvecSuppression")) && LAncien != 0 &&
      t->ArticleExiste(LAncien))
    ServiceRequis<IServiceCoordonnees>(a.Base)->Supprimer(LAncien);
}

// The first owner found lets the record go: an establishment in its table,
// a pupil through its service.
void DetacherProprietaire(TAppelDeclare& a) {
  TXiEtablissement* e = a.Base->XiEtablissement();
  for (uint32_t n : ArticlesDontChampVaut(e, u"NumeroCoordonnees", a.Numero)) {
    TypeEtablissement r = e->Article(n);
    r.NumeroCoordonnees = 0;
    e->Modifier(n, r);
    return;
  }
  for (uint32_t n : a.Base->XiEleve()->ListerParCoordonnees(a.Numero)) {
    ServiceRequis<IServiceEleve>(a.Base)->ModifierCoordonnees(n, 0, false);
    return;
  }
}

class TMethodesCoordonnees : public TObjetInterfacable, public TNonApplicable_IServiceCoordonnees {
 public:
  TS_CLASSE(TMethodesCoordonnees, TObjetInterfacable)
  TS_INTERFACES(IServiceCoordonnees)
  explicit TMethodesCoordonnees(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Every record in increasing number; those with another code count as done.
  IPtr<IResultat> MettreAJourIndicatifsTelephonique(
      const UString& AAncienIndicatif, const UString& ANouvelIndicatif,
      const TypeOptionOperationTableau& AOption) override {
    TXiCoordonnees* t = B->XiCoordonnees();
    const std::vector<uint32_t> LNumeros = t->GetNumerosArticles();
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    IPtr<IResultat> r = ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(0), t, std::span<const uint32_t>(LNumeros),
        AOption, [&](uint32_t n) {
          TServiceBase::ControlerArticleModifiable(t, n);
          TypeCoordonnees c = t->Article(n);
          if (ComparerSansAccentsNiCasse(c.TelephonePortable.Indicatif, AAncienIndicatif) != 0)
            return;
          c.TelephonePortable.Indicatif = ANouvelIndicatif;
          t->Modifier(n, c);
        });
    LPortee.Valider();
    return r;
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_coordonnees

const TDeclarationService& DeclarationServiceCoordonnees() {
  using enum TypeOperationDeclaree;
  using namespace service_coordonnees;
  auto Setter = [](const char16_t* AMethode, THookDeclare AAvant = {}) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Avant = std::move(AAvant)};
  };
  auto Tableau = [](const char16_t* AMethode) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Tableau = true};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceCoordonnees",
      .Interface = IServiceCoordonnees::IID,
      .Table = &Coordonnees,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"ModifierSurModele",
            .Genre = ModificationSurModele,
            .ControlerParDefaut = false},
           Setter(u"ModifierAdresse1"),
           Setter(u"ModifierAdresse2"),
           Setter(u"ModifierAdresse3"),
           Setter(u"ModifierAdresse4"),
           Setter(u"ModifierCodePostal"),
           Setter(u"ModifierNumeroVille"),
           Tableau(u"ModifierNumeroVilleTableau"),
           Setter(u"ModifierNumeroDepartement"),
           Tableau(u"ModifierNumeroDepartementTableau"),
           Setter(u"ModifierNumeroPays"),
           Tableau(u"ModifierNumeroPaysTableau"),
           Setter(u"ModifierAdressePrivee"),
           Setter(u"ModifierTelephoneFixe"),
           Setter(u"ModifierTelephonePortable", &CorrigerIndicatif),
           Setter(u"ModifierSMSAutorise"),
           Setter(u"ModifierAutreTelephone"),
           {.Methode = u"ModifierEmail", .Genre = Modification, .Remplacer = &ModifierEmail},
           Setter(u"ModifierEmailAutorise"),
           Setter(u"ModifierCourrierPapierAutorise"),
           Setter(u"ModifierSiteInternet"),
           {.Methode = u"FaireSurChangement",
            .Genre = Modification,
            .Remplacer = &FaireSurChangement},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DetacherProprietaire},
           {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{.Methode = u"ModifierNumeroVille", .Parametre = u"ANumeroVille", .Table = &Villes},
                {.Methode = u"ModifierNumeroVilleTableau",
                 .Parametre = u"ANumeroVille",
                 .Table = &Villes},
                {.Methode = u"ModifierNumeroDepartement",
                 .Parametre = u"ANumeroDepartement",
                 .Table = &Departements},
                {.Methode = u"ModifierNumeroDepartementTableau",
                 .Parametre = u"ANumeroDepartement",
                 .Table = &Departements},
                {.Methode = u"ModifierNumeroPays", .Parametre = u"ANumeroPays", .Table = &Pays},
                {.Methode = u"ModifierNumeroPaysTableau",
                 .Parametre = u"ANumeroPays",
                 .Table = &Pays},
                {.Methode = u"FaireSurChangement",
                 .Parametre = u"ANumeroNewCoordonnees",
                 .Table = &Coordonnees}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesCoordonnees>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCoordonnees);

}  // namespace tessaron
