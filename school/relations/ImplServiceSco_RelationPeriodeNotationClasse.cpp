// The service of the relations of classes with grading periods: field
// writers over the rows, with three departures. A creation takes its closing
// and publication dates from the period's end in the year's calendar. A new
// layout must exist and is not written on a row whose marks or
// appreciations are closed (no failure). The council date of a class moves
// the row's closing date with it when the two were on the same day, in a
// level of its own. The arrays without result stop at the first failure,
// the elements before it staying written in the caller's level. No
// cascade; rights are checked at dispatch. Main thread only.
#include <cmath>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace relation_periode_notation_classe {

using TRelation = TypeRelationPeriodeNotationClasse;

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationPeriodeNotationClasse>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeNotation>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Bulletins = TableSco<&TBaseXiSco::XiBulletin>;

bool EstPredefinie(const TypePeriodeNotation& APeriode) {
  return APeriode.OrigineCreation >= OCPN_Pre_Trimestre1 &&
         APeriode.OrigineCreation <= OCPN_Pre_Annuelle;
}

// Before a creation: the dates of a period that can be read. The closing
// date is the end of a predefined period in the year's calendar (0 for any
// other); the publications fall on the period's last day (a day before that
// end for T1, T2 and S1, the period's own end otherwise), and are on when
// that day is set.
void DatesDeLaPeriode(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TRelation& r = *static_cast<TRelation*>(AAppel.Enregistrement);
  TXiPeriodeNotation* LPeriodes = B->XiPeriodeNotation();
  const TypePeriodeNotation* p = LPeriodes->TrouverArticle(r.NumeroPeriodeNotation);
  if (!p) return;
  r.DateClotureVS =
      EstPredefinie(*p)
          ? B->ParametresAnnee()->GetDateFinPeriodeNotation(int32_t(p->OrigineCreation) - 1)
          : TDateTime(0.0);
  const TDateTime LDernierJour = LPeriodes->GetDateFin(r.NumeroPeriodeNotation);
  r.DatePublicationReleve = LDernierJour;
  r.DatePublicationBulletin = LDernierJour;
  r.BulletinPublie = LDernierJour.Valeur > 0;
  r.RelevePublie = LDernierJour.Valeur > 0;
}

// Before a new layout: a row whose marks or appreciations are closed keeps
// its layout, without failure.
void GarderBulletinSiCloture(TAppelDeclare& AAppel) {
  const TRelation& r = *static_cast<const TRelation*>(AAppel.Enregistrement);
  if (r.NoteCloturee || r.AppCloturee) AAppel.Ignorer = true;
}

// The council date of the row's class for its period. The date of a council
// scheduled for that period comes before the one entered; the scheduled
// councils' dates are not read yet, so the entered one stands.
TDateTime DateConseil(const TRelation& ARelation) {
  return ARelation.DateConseilSaisie;
}

// For each row: its closing date set to its council date, when there is one,
// through the service's own setter.
void DateClotureParLaDateConseil(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  TXiRelationPeriodeNotationClasse* t = B->XiRelationPeriodeNotationClasse();
  TCustomXi::VerifierArticleExiste(t, AAppel.Numero, false);
  const TDateTime LDate = DateConseil(t->Article(AAppel.Numero));
  if (LDate.Valeur <= 0) return;
  ServiceRequis<IServiceRelationPeriodeNotationClasse>(B)->ModifierDateClotureVS(AAppel.Numero,
                                                                                 LDate);
}

class TMethodesRelationPeriodeNotationClasse
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationPeriodeNotationClasse {
 public:
  TS_CLASSE(TMethodesRelationPeriodeNotationClasse, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationPeriodeNotationClasse)
  explicit TMethodesRelationPeriodeNotationClasse(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  // Refuses a missing or default class; a class without a row for the
  // period is left as it is.
  void ModifierDateConseilClasse(uint32_t ANumeroClasse, TDateTime ADateConseil,
                                 uint32_t ANumeroPeriodeNotation, bool ADateClotureVS) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TServiceBase::ControlerArticleModifiable(FBase->XiClasse(), ANumeroClasse);
    TXiRelationPeriodeNotationClasse* t = FBase->XiRelationPeriodeNotationClasse();
    const uint32_t n = t->ChercherRelation(ANumeroClasse, ANumeroPeriodeNotation);
    if (!n) return;
    TRelation r = t->Article(n);
    // Dates compared by whole days: a council entered with its hour still
    // moves a closing date of the same day.
    if (ADateClotureVS &&
        std::trunc(r.DateClotureVS.Valeur) == std::trunc(r.DateConseilSaisie.Valeur))
      r.DateClotureVS = ADateConseil;
    r.DateConseilSaisie = ADateConseil;
    t->Modifier(n, r);
    LPortee.Valider();
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace relation_periode_notation_classe

const TDeclarationService& DeclarationServiceRelationPeriodeNotationClasse() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_periode_notation_classe;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationPeriodeNotationClasse",
      .Interface = IServiceRelationPeriodeNotationClasse::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation, .Avant = &DatesDeLaPeriode},
           {.Methode = u"ModifierCoefficient", .Genre = Modification},
           {.Methode = u"ModifierArrondi", .Genre = Modification},
           {.Methode = u"ModifierNoteCloture", .Genre = Modification, .Champ = u"NoteCloturee"},
           {.Methode = u"ModifierNoteClotureDuTableau",
            .Genre = Modification,
            .Champ = u"NoteCloturee",
            .Tableau = true},
           {.Methode = u"ModifierApprCloture", .Genre = Modification, .Champ = u"AppCloturee"},
           {.Methode = u"ModifierApprClotureDuTableau",
            .Genre = Modification,
            .Champ = u"AppCloturee",
            .Tableau = true},
           {.Methode = u"ModifierApprConseilCloture",
            .Genre = Modification,
            .Champ = u"AppConseilCloturee"},
           {.Methode = u"ModifierApprConseilClotureDuTableau",
            .Genre = Modification,
            .Champ = u"AppConseilCloturee",
            .Tableau = true},
           {.Methode = u"ModifierB2ICloture", .Genre = Modification},
           {.Methode = u"ModifierB2IClotureDuTableau",
            .Genre = Modification,
            .Champ = u"B2ICloture",
            .Tableau = true},
           {.Methode = u"ModifierBulletin",
            .Genre = Modification,
            .Champ = u"NumeroBulletin",
            .Avant = &GarderBulletinSiCloture},
           {.Methode = u"ModifierBulletinDuTableau",
            .Genre = Modification,
            .Champ = u"NumeroBulletin",
            .Tableau = true,
            .Avant = &GarderBulletinSiCloture},
           {.Methode = u"ModifierDateClotureVS", .Genre = Modification},
           {.Methode = u"ModifierDateClotureVSDuTableau",
            .Genre = Modification,
            .Champ = u"DateClotureVS",
            .Tableau = true},
           {.Methode = u"ModifierDateClotureVSDuTableauParLaDateConseil",
            .Genre = Modification,
            .Tableau = true,
            .Remplacer = &DateClotureParLaDateConseil},
           {.Methode = u"ModifierDateBulletin",
            .Genre = Modification,
            .Champ = u"DatePublicationBulletin"},
           {.Methode = u"ModifierTableauDatePublicationBulletin",
            .Genre = Modification,
            .Champ = u"DatePublicationBulletin",
            .Tableau = true,
            .ArretAuPremierEchec = true},
           {.Methode = u"ModifierPublierBulletin",
            .Genre = Modification,
            .Champ = u"BulletinPublie"},
           {.Methode = u"ModifierTableauPublierBulletin",
            .Genre = Modification,
            .Champ = u"BulletinPublie",
            .Tableau = true,
            .ArretAuPremierEchec = true},
           {.Methode = u"ModifierDateReleve",
            .Genre = Modification,
            .Champ = u"DatePublicationReleve"},
           {.Methode = u"ModifierTableauDatePublicationReleve",
            .Genre = Modification,
            .Champ = u"DatePublicationReleve",
            .Tableau = true,
            .ArretAuPremierEchec = true},
           {.Methode = u"ModifierPublierReleve", .Genre = Modification, .Champ = u"RelevePublie"},
           {.Methode = u"ModifierTableauPublierReleve",
            .Genre = Modification,
            .Champ = u"RelevePublie",
            .Tableau = true,
            .ArretAuPremierEchec = true},
           {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroPeriodeNotation",
                 .Table = &Periodes,
                 .Controle = ZeroOuExistant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroClasse",
                 .Table = &Classes,
                 .Controle = Existant},
                {.Methode = u"ModifierBulletin",
                 .Parametre = u"ANumeroBulletin",
                 .Table = &Bulletins,
                 .Controle = Existant},
                {.Methode = u"ModifierBulletinDuTableau",
                 .Parametre = u"ANumeroBulletin",
                 .Table = &Bulletins,
                 .Controle = Existant},
                {.Methode = u"ModifierDateConseilClasse",
                 .Parametre = u"ANumeroClasse",
                 .Table = &Classes},
                {.Methode = u"ModifierDateConseilClasse",
                 .Parametre = u"ANumeroPeriodeNotation",
                 .Table = &Periodes}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationPeriodeNotationClasse>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationPeriodeNotationClasse);

}  // namespace tessaron
