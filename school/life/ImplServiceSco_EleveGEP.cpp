// The national pupil copies as the import and the pupils' service use them
// in process (IServiceEleveGEP, a local proxy only): the creation takes the
// establishment of its division and contact details of its own; a whole
// record naming another copy's contact details is refused, the ones it
// leaves deleted; the division keeps the establishment in step; a deletion
// takes the copy's relations with its national responsibles and grants,
// then the copy through its plain service, then its contact details.
// Main thread only.
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_CoordonneesMemoire.h"
#include "school/interfaces/life/ServiceSco_EleveGEP.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/life/ServiceSco_RelationBourseEleveGEP.h"
#include "school/interfaces/people/ServiceSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_eleve_gep {

TS_RESOURCESTRING(RS_EleveGEPNonTransfere, u"Elève GEP non transferé vers un autre établissement");

constexpr auto& ElevesGEP = TableSco<&TBaseXiSco::XiEleveGEP>;
constexpr auto& MEFGEP = TableSco<&TBaseXiSco::XiMEFGEP>;
constexpr auto& EtablissementsBase = TableSco<&TBaseXiSco::XiEtablissementBase>;

TypeEleveGEP Lu(TBaseXiSco* B, uint32_t ACopie) {
  TypeEleveGEP g;
  B->XiEleveGEP()->LireExistant(ACopie, g);
  return g;
}

// The establishment of the division the copy names, when it names one.
void EtablissementDeLaDivision(TBaseXiSco* B, TypeEleveGEP& g) {
  if (g.NumeroDivision != 0 && B->XiDivisionGEP()->ArticleExiste(g.NumeroDivision))
    g.NumeroEtablissementBase =
        B->XiDivisionGEP()->Article(g.NumeroDivision).NumeroEtablissementBase;
}

bool EstMemoire(TBaseXiSco* B, uint32_t AMemoire) {
  return AMemoire != 0 && B->XiCoordonneesMemoire()->ArticleExiste(AMemoire);
}

// Written as a whole record by the plain service (which refuses another
// copy's contact details), then the contact details it no longer names.
void Ecrire(TBaseXiSco* B, uint32_t ACopie, TypeEleveGEP g) {
  const uint32_t LAncienne = Lu(B, ACopie).NumeroCoordonneesMemoire;
  ServiceRequis<IServiceEleveGEPDirect>(B)->ModifierSurModele(ACopie, g);
  if (LAncienne != g.NumeroCoordonneesMemoire && EstMemoire(B, LAncienne))
    ServiceRequis<IServiceCoordonneesMemoire>(B)->SupprimerMemoire(LAncienne);
}

// The copy's contact details changed, or made when it has none.
void ChangerCoordonnees(TBaseXiSco* B, uint32_t ACopie, TypeCoordonnees c) {
  TypeEleveGEP g = Lu(B, ACopie);
  IPtr<IServiceCoordonneesMemoire> s = ServiceRequis<IServiceCoordonneesMemoire>(B);
  if (EstMemoire(B, g.NumeroCoordonneesMemoire)) {
    s->ModifierMemoireSurModele(g.NumeroCoordonneesMemoire, c);
    return;
  }
  s->CreerMemoireSurModele(c, g.NumeroCoordonneesMemoire);
  B->XiEleveGEP()->Modifier(ACopie, g);
}

void AvantCreation(TAppelDeclare& a) {
  auto& g = *static_cast<TypeEleveGEP*>(a.Enregistrement);
  EtablissementDeLaDivision(a.Base, g);
  // Contact details of its own, made once the copy is.
  g.NumeroCoordonneesMemoire = 0;
}

void ApresCreation(TAppelDeclare& a) {
  ChangerCoordonnees(a.Base, a.Numero, Parametre<TypeCoordonnees>(a, u"ACoordonnees"));
}

void ModifierSurModele(TAppelDeclare& a) {
  Ecrire(a.Base, a.Numero, Parametre<TypeEleveGEP>(a, u"AEleveGEP"));
}

void ModifierAvecCoordonneesSurModele(TAppelDeclare& a) {
  ChangerCoordonnees(a.Base, a.Numero, Parametre<TypeCoordonnees>(a, u"ACoordonnees"));
  TypeEleveGEP g = Parametre<TypeEleveGEP>(a, u"AEleveGEP");
  g.NumeroCoordonneesMemoire = Lu(a.Base, a.Numero).NumeroCoordonneesMemoire;
  Ecrire(a.Base, a.Numero, g);
}

void ModifierCoordonnees(TAppelDeclare& a) {
  ChangerCoordonnees(a.Base, a.Numero, Parametre<TypeCoordonnees>(a, u"ACoordonnees"));
}

void ModifierDivision(TAppelDeclare& a) {
  const uint32_t d = Parametre<uint32_t>(a, u"ANumeroDivision");
  TCustomXi::VerifierArticleExiste(a.Base->XiDivisionGEP(), d, true);
  TypeEleveGEP g = Lu(a.Base, a.Numero);
  g.NumeroDivision = d;
  EtablissementDeLaDivision(a.Base, g);
  Ecrire(a.Base, a.Numero, g);
}

void MarquerATraiter(TAppelDeclare& a) {
  TypeEleveGEP g = Lu(a.Base, a.Numero);
  g.ATraiter = true;
  a.Base->XiEleveGEP()->Modifier(a.Numero, g);
}

class TMethodesEleveGEP : public TObjetInterfacable, public TNonApplicable_IServiceEleveGEP {
 public:
  TS_CLASSE(TMethodesEleveGEP, TObjetInterfacable)
  TS_INTERFACES(IServiceEleveGEP)
  explicit TMethodesEleveGEP(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void MarquerTousANePasTraiter() override {
    TXiEleveGEP* t = B->XiEleveGEP();
    for (uint32_t n : t->GetNumerosArticles()) {
      if (!t->Article(n).ATraiter) continue;
      TypeEleveGEP g = t->Article(n);
      g.ATraiter = false;
      t->Modifier(n, g);
    }
  }

  IPtr<IResultat> ReinitialiserMEFGEPDeTous(const TypeOptionOperationTableau& AOption) override {
    IPtr<IServiceEleveGEP> s = ServiceRequis<IServiceEleveGEP>(B);
    const std::vector<uint32_t> LCopies = B->XiEleveGEP()->GetNumerosArticles();
    return ExecuterSurTableauEnNiveaux(B, CreerResultatModificationTableauPartielle(0),
                                       B->XiEleveGEP(), LCopies, AOption, [&](uint32_t n) {
                                         s->ModifierMEFGEPAnneeEnCours(n, 0);
                                         s->ModifierMEFGEPAnneePrecedente(n, 0);
                                       });
  }

  void TransfererDEtablissementsVersEtablissement(
      uint32_t ANumeroEtablissementDest,
      std::span<const uint32_t> ATableauEtablissements) override {
    std::set<uint32_t> LCopies;
    for (uint32_t e : ATableauEtablissements)
      for (uint32_t n : B->XiEleveGEP()->ListerParEtablissementBase(e)) LCopies.insert(n);
    const std::vector<uint32_t> LTableau(LCopies.begin(), LCopies.end());
    IPtr<IResultat> r = ServiceRequis<IServiceEleveGEP>(B)->ModifierEtablissementBaseTableau(
        LTableau, ANumeroEtablissementDest, OOT_ContinuerSiErreur);
    if (r && r->EstErreur()) throw EEtapeRefusee(Charger(RS_EleveGEPNonTransfere));
  }

  void Supprimer(uint32_t ANumeroEleveGEP) override {
    TCustomXi::VerifierArticleExiste(B->XiEleveGEP(), ANumeroEleveGEP, false);
    const uint32_t LMemoire = B->XiEleveGEP()->Article(ANumeroEleveGEP).NumeroCoordonneesMemoire;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    if (const auto v = B->XiRelationEleveGEPResponsableGEP()->ListerParEleveGEP(ANumeroEleveGEP);
        !v.empty())
      ServiceRequis<IServiceRelationEleveGEPResponsableGEP>(B)->SupprimerTableau(
          v, OOT_AnnulerSiErreur);
    if (const auto v = B->XiRelationBourseEleveGEP()->ListerParEleveGEP(ANumeroEleveGEP);
        !v.empty())
      ServiceRequis<IServiceRelationBourseEleveGEP>(B)->SupprimerTableau(v, OOT_AnnulerSiErreur);
    ServiceRequis<IServiceEleveGEPDirect>(B)->Supprimer(ANumeroEleveGEP);
    if (EstMemoire(B, LMemoire))
      ServiceRequis<IServiceCoordonneesMemoire>(B)->SupprimerMemoire(LMemoire);
    LPortee.Valider();
  }

  // Each copy as Supprimer, so that its relations and contact details go
  // with it.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauElevesGEP,
                                   const TypeOptionOperationTableau& AOption) override {
    IPtr<IServiceEleveGEP> s = ServiceRequis<IServiceEleveGEP>(B);
    return ExecuterSurTableauEnNiveaux(B, CreerResultatSuppressionTableauPartielle(0),
                                       B->XiEleveGEP(), ATableauElevesGEP, AOption,
                                       [&](uint32_t n) { s->Supprimer(n); });
  }

  IPtr<IResultat> SupprimerTous(const TypeOptionOperationTableau& AOption) override {
    return SupprimerTableau(B->XiEleveGEP()->GetNumerosArticles(), AOption);
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_eleve_gep

const TDeclarationService& DeclarationServiceEleveGEP() {
  using enum TypeOperationDeclaree;
  using namespace service_eleve_gep;
  auto Remplacee = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .ControlerParDefaut = false,
                              .Remplacer = std::move(AHook)};
  };
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp, bool ATableau = false) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = ATableau,
                              .ControlerParDefaut = false};
  };
  auto Lien = [](const char16_t* AMethode, const char16_t* AParametre, auto ATable) {
    return TLienDeclare{.Methode = AMethode,
                        .Parametre = AParametre,
                        .Table = ATable,
                        .Controle = TypeControleLien::ZeroOuExistant};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceEleveGEP",
      .Interface = IServiceEleveGEP::IID,
      .Table = &ElevesGEP,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .ParametresHorsChamps = {u"ACoordonnees"},
                      .Avant = &AvantCreation,
                      .Apres = &ApresCreation},
                     Remplacee(u"ModifierSurModele", &ModifierSurModele),
                     Remplacee(u"ModifierAvecCoordonneesSurModele",
                               &ModifierAvecCoordonneesSurModele),
                     Remplacee(u"ModifierCoordonnees", &ModifierCoordonnees),
                     Champ(u"ModifierIdPrv", u"IdPrv"),
                     Remplacee(u"ModifierDivisionGEP", &ModifierDivision),
                     Champ(u"ModifierMEFGEPAnneeEnCours", u"InfoAnneeEnCours.NumeroMEFGEP"),
                     Champ(u"ModifierMEFGEPAnneePrecedente", u"InfoAnneePrecedente.NumeroMEFGEP"),
                     Champ(u"ModifierNomClasse", u"InfoAnneePrecedente.NomClasse"),
                     Champ(u"ModifierEtablissementBase", u"NumeroEtablissementBase"),
                     Champ(u"ModifierEtablissementBaseTableau", u"NumeroEtablissementBase", true),
                     Remplacee(u"MarquerATraiter", &MarquerATraiter)},
      .Liens = {Lien(u"ModifierMEFGEPAnneeEnCours", u"ANumeroMEFGEP", &MEFGEP),
                Lien(u"ModifierMEFGEPAnneePrecedente", u"ANumeroMEFGEP", &MEFGEP),
                Lien(u"ModifierEtablissementBase", u"ANumeroEtablissementBase",
                     &EtablissementsBase),
                Lien(u"ModifierEtablissementBaseTableau", u"ANumeroEtablissementBase",
                     &EtablissementsBase)},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesEleveGEP>(b);
      },
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEleveGEP);

}  // namespace tessaron
