// The service of the subjects of a parent-teacher meeting, each with a
// second subject the user chose (0: none). The setters write only a value
// that differs from the stored one; a copy of a link goes to another meeting
// without returning its number. Before a subject goes, its links are cleaned
// in a level of their own, straight in the table: a link whose other
// subject is none or the default subject is deleted, another loses the
// subject (the user's one becoming the default subject).
#include <cstdint>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationRencontreMatiere.h"
#include "school/model/life/TableSco_RelationRencontreMatiere.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

namespace relation_rencontre_matiere {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationRencontreMatiere>;
constexpr auto& Rencontres = TableSco<&TBaseXiSco::XiRencontre>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

// A setter whose value is the stored one writes nothing.
template <uint32_t TypeRelationRencontreMatiere::*Champ>
void SeulementSiDifferent(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeRelationRencontreMatiere*>(a.Enregistrement);
  if (a.Base->XiRelationRencontreMatiere()->Article(a.Numero).*Champ == r.*Champ) a.Ignorer = true;
}

class TMethodesRelationRencontreMatiere : public TObjetInterfacable,
                                          public TNonApplicable_IServiceRelationRencontreMatiere {
 public:
  TS_CLASSE(TMethodesRelationRencontreMatiere, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationRencontreMatiere)
  explicit TMethodesRelationRencontreMatiere(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  void Dupliquer(uint32_t ANumeroRelationRencontreMatiere, uint32_t ANumeroRencontreDest) override {
    TXiRelationRencontreMatiere* t = B->XiRelationRencontreMatiere();
    TCustomXi::VerifierArticleExiste(B->XiRencontre(), ANumeroRencontreDest, false);
    TCustomXi::VerifierArticleExiste(t, ANumeroRelationRencontreMatiere, false);
    TypeRelationRencontreMatiere r = t->Article(ANumeroRelationRencontreMatiere);
    r.Ident = 0;
    r.NumeroRencontre = ANumeroRencontreDest;
    t->CreerArticle(r);
  }

  // All or nothing: an exception undoes every row written.
  void NettoyerSurSuppressionMatiere(uint32_t ANumeroMatiere) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TXiRelationRencontreMatiere* t = B->XiRelationRencontreMatiere();
    const uint32_t D = B->XiMatiere()->NumeroMatiereVide();
    for (uint32_t n : t->ListerParMatiere(ANumeroMatiere)) {
      TypeRelationRencontreMatiere r = t->Article(n);
      if (r.NumeroMatiereUtilisateur == 0 || r.NumeroMatiereUtilisateur == D) {
        t->Supprimer(n);
        continue;
      }
      r.NumeroMatiere = 0;
      t->Modifier(n, r);
    }
    for (uint32_t n : t->ListerParMatiereUtilisateur(ANumeroMatiere)) {
      TypeRelationRencontreMatiere r = t->Article(n);
      if (r.NumeroMatiere == 0) {
        t->Supprimer(n);
        continue;
      }
      r.NumeroMatiereUtilisateur = D;
      t->Modifier(n, r);
    }
    LPortee.Valider();
  }

 private:
  TBaseXiSco* B;
};

}  // namespace relation_rencontre_matiere

const TDeclarationService& DeclarationServiceRelationRencontreMatiere() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_rencontre_matiere;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationRencontreMatiere",
      .Interface = IServiceRelationRencontreMatiere::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierMatiere",
            .Genre = Modification,
            .Champ = u"NumeroMatiere",
            .Avant = &SeulementSiDifferent<&TypeRelationRencontreMatiere::NumeroMatiere>},
           {.Methode = u"ModifierMatiereUtilisateur",
            .Genre = Modification,
            .Champ = u"NumeroMatiereUtilisateur",
            .Avant =
                &SeulementSiDifferent<&TypeRelationRencontreMatiere::NumeroMatiereUtilisateur>},
           {.Methode = u"ModifierMatiereUtilisateurTableau",
            .Genre = Modification,
            .Champ = u"NumeroMatiereUtilisateur",
            .Tableau = true,
            .Avant =
                &SeulementSiDifferent<&TypeRelationRencontreMatiere::NumeroMatiereUtilisateur>},
           {.Methode = u"Supprimer", .Genre = Suppression},
           {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ARelationRencontreMatiere",
                 .Table = &Relations,
                 .Enregistrement = true},
                {u"Creer", u"ANumeroRencontre", &Rencontres},
                {u"Creer", u"ANumeroMatiere", &Matieres},
                {u"Dupliquer", u"ANumeroRencontreDest", &Rencontres},
                {u"ModifierMatiere", u"ANumeroMatiere", &Matieres, ZeroOuExistant},
                {u"ModifierMatiereUtilisateur", u"ANumeroMatiereUtilisateur", &Matieres,
                 ZeroOuExistant},
                {u"ModifierMatiereUtilisateurTableau", u"ANumeroMatiereUtilisateur", &Matieres,
                 ZeroOuExistant},
                {u"NettoyerSurSuppressionMatiere", u"ANumeroMatiere", &Matieres}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationRencontreMatiere>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationRencontreMatiere);

}  // namespace tessaron
