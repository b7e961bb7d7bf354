// The links between pupils and their responsibles: the frame's creations,
// setters and deletions; a link created from a legal rank gets its
// recipient flags and parents' space access from it; the responsible's last
// link takes his CAS login with it; the exchange of a pupil's two legal
// responsibles recreates both rows, their ranks swapped, without the
// deletion's login step (a responsible whose only pupil this is keeps his
// login). Rights are checked at dispatch. Main thread only.
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_LienParente.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_eleve_responsable {

TXiClientServeur_* Relations(TBaseXiSco* b) {
  return b->XiRelationEleveResponsable();
}
TXiClientServeur_* Eleves(TBaseXiSco* b) {
  return b->XiEleve();
}
TXiClientServeur_* Responsables(TBaseXiSco* b) {
  return b->XiResponsable();
}
TXiClientServeur_* LiensParente(TBaseXiSco* b) {
  return b->XiLienParente();
}

// Creer: the flags of the legal rank, over the table's defaults.
void FlagsDuRang(TAppelDeclare& AAppel) {
  auto& r = *static_cast<TypeRelationEleveResponsable*>(AAppel.Enregistrement);
  r.AccesEspaceParents = r.ResponsableLegal == 1 || r.ResponsableLegal == 2;
  if (r.ResponsableLegal != 1) return;
  r.DestinataireBulletin = true;
  r.DestinataireInfosEleve = true;
  r.DestinataireInfosProfesseur = false;
}

// Before a link goes: the responsible's last link takes his CAS login (the
// number cleared in the responsible, then the login deleted when it exists).
void LoginCASAvecLeDernierLien(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const auto& r = *static_cast<const TypeRelationEleveResponsable*>(AAppel.Enregistrement);
  if (B->XiRelationEleveResponsable()->NombreEleves(r.NumeroResponsable) != 1) return;
  TypeResponsable LResponsable = B->XiResponsable()->Article(r.NumeroResponsable);
  const uint32_t LLogin = LResponsable.NumeroAuthentifiantCAS;
  if (LLogin == 0) return;
  LResponsable.NumeroAuthentifiantCAS = 0;
  ServiceRequis<IServiceResponsable>(B)->ModifierSurModele(r.NumeroResponsable, LResponsable);
  if (B->XiAuthentifiant()->ArticleExiste(LLogin))
    ServiceRequis<IServiceAuthentifiant>(B)->Supprimer(LLogin);
}

class TPropresRelationEleveResponsable : public TObjetInterfacable,
                                         public TNonApplicable_IServiceRelationEleveResponsable {
 public:
  TS_CLASSE(TPropresRelationEleveResponsable, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationEleveResponsable)
  explicit TPropresRelationEleveResponsable(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  void PermuterResponsablesLegaux(uint32_t ANumeroEleve, uint32_t AResponsableLegal1,
                                  uint32_t AResponsableLegal2) override {
    TXiRelationEleveResponsable* t = FBase->XiRelationEleveResponsable();
    const uint32_t R1 =
        AResponsableLegal1 ? t->TrouverParRangLegal(ANumeroEleve, AResponsableLegal1) : 0;
    const uint32_t R2 =
        AResponsableLegal2 ? t->TrouverParRangLegal(ANumeroEleve, AResponsableLegal2) : 0;
    if (R2 == 0) return;
    TypeRelationEleveResponsable LCopie2 = t->Article(R2);
    LCopie2.ResponsableLegal = AResponsableLegal1;
    TypeRelationEleveResponsable LCopie1{};
    if (R1) {
      LCopie1 = t->Article(R1);
      LCopie1.ResponsableLegal = AResponsableLegal2;
    }
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    // The rows go without Supprimer's login step: both responsibles stay
    // linked to the pupil, so neither loses his CAS login.
    if (R1) t->Supprimer(R1);
    t->Supprimer(R2);
    IPtr<IServiceRelationEleveResponsable> s = Service();
    uint32_t n = 0;
    s->CreerSurModele(LCopie2, n);
    if (R1) s->CreerSurModele(LCopie1, n);
    LPortee.Valider();
  }

  IPtr<IResultat> PermuterResponsablesLegauxDesEleves(
      std::span<const uint32_t> ANumerosEleves, uint32_t AResponsableLegal1,
      uint32_t AResponsableLegal2, const TypeOptionOperationTableau& AOption) override {
    IPtr<IServiceRelationEleveResponsable> s = Service();
    return ExecuterSurTableauEnNiveaux(
        FBase, CreerResultatModificationTableauPartielle(0), FBase->XiEleve(), ANumerosEleves,
        AOption,
        [&](uint32_t e) {
          s->PermuterResponsablesLegaux(e, AResponsableLegal1, AResponsableLegal2);
        },
        false);
  }

 private:
  IPtr<IServiceRelationEleveResponsable> Service() const {
    return ServiceRequis<IServiceRelationEleveResponsable>(FBase);
  }

  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationEleveResponsable>(ABase));
}

}  // namespace relation_eleve_responsable

const TDeclarationService& DeclarationServiceRelationEleveResponsable() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_eleve_responsable;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEleveResponsable",
      .Interface = IServiceRelationEleveResponsable::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation, .Avant = &FlagsDuRang},
           {.Methode = u"CreerAvecInfosComplet", .Genre = Creation},
           {.Methode = u"ModifierSurModele", .Genre = ModificationSurModele},
           {.Methode = u"ModifierDestinataireBulletin", .Genre = Modification},
           {.Methode = u"ModifierDestinataireBulletinTableau",
            .Genre = Modification,
            .Tableau = true},
           {.Methode = u"ModifierDestinataireInfosEleve", .Genre = Modification},
           {.Methode = u"ModifierDestinataireInfosEleveTableau",
            .Genre = Modification,
            .Tableau = true},
           {.Methode = u"ModifierDestinataireInfosProfesseur", .Genre = Modification},
           {.Methode = u"ModifierDestinataireInfosProfesseurTableau",
            .Genre = Modification,
            .Tableau = true},
           {.Methode = u"ModifierDestinataireInfosRencontre", .Genre = Modification},
           {.Methode = u"ModifierDestinataireInfosRencontreTableau",
            .Genre = Modification,
            .Tableau = true},
           {.Methode = u"ModifierLienParente",
            .Genre = Modification,
            .Champ = u"NumeroLienParente"},
           {.Methode = u"ModifierLienParenteTableau",
            .Genre = Modification,
            .Champ = u"NumeroLienParente",
            .Tableau = true},
           {.Methode = u"ModifierResponsableLegal", .Genre = Modification},
           {.Methode = u"ModifierResponsableLegalTableau", .Genre = Modification, .Tableau = true},
           {.Methode = u"ModifierAccesEspaceParents", .Genre = Modification},
           {.Methode = u"ModifierAccesEspaceParentsTableau",
            .Genre = Modification,
            .Tableau = true},
           {.Methode = u"ModifierResponsable",
            .Genre = Modification,
            .Champ = u"NumeroResponsable"},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LoginCASAvecLeDernierLien},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &LoginCASAvecLeDernierLien}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves, Existant},
                {u"Creer", u"ANumeroResponsable", &Responsables, Existant},
                {u"CreerAvecInfosComplet", u"ANumeroEleve", &Eleves},
                {u"CreerAvecInfosComplet", u"ANumeroResponsable", &Responsables},
                {u"CreerAvecInfosComplet", u"ANumeroLienParente", &LiensParente},
                {u"ModifierLienParente", u"ANumeroLienParente", &LiensParente, ZeroOuExistant},
                {u"ModifierLienParenteTableau", u"ANumeroLienParente", &LiensParente,
                 ZeroOuExistant},
                {u"ModifierResponsable", u"ANumeroResponsable", &Responsables},
                {u"PermuterResponsablesLegaux", u"ANumeroEleve", &Eleves},
                {u"PermuterResponsablesLegauxDesEleves", u"ANumerosEleves.Elements", &Eleves},
                {u"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves",
                 u"ATableauEleves.Elements", &Eleves},
                {u"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables",
                 u"ATableauResponsables.Elements", &Responsables}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEleveResponsable);

}  // namespace tessaron
