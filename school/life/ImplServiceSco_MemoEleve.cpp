// The memos on pupils (IServiceMemoEleve). Every setter names the author
// of the change, the connection's own identity for a teacher or staff
// member. A deletion tells the pupil documents first, in one transaction
// with the memo's. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_MemoEleve.h"
#include "school/life/AuteurDeclare.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_memo_eleve {

constexpr auto& Memos = TableSco<&TBaseXiSco::XiMemoEleve>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;

// A field set with the author of the change.
template <auto KChamp, class V>
THookDeclare ChampEtAuteur(const char16_t* AParametre) {
  return [AParametre](TAppelDeclare& a) {
    TypeMemoEleve m;
    a.Table->LireArticle(a.Numero, &m);
    m.*KChamp = Parametre<V>(a, AParametre);
    AuteurDesParametres(a, m);
    a.Table->Modifier(a.Numero, &m);
  };
}

void DetacherDocumentsDuMemo(TAppelDeclare& a) {
  ServiceRequis<IServiceDocJointEleve>(a.Base)->MAJSurSuppressionEvenementVS(GEVS_MemoEleve,
                                                                             a.Numero);
}

class TMethodesMemoEleve : public TObjetInterfacable, public TNonApplicable_IServiceMemoEleve {
 public:
  TS_CLASSE(TMethodesMemoEleve, TObjetInterfacable)
  TS_INTERFACES(IServiceMemoEleve)
  explicit TMethodesMemoEleve(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void SupprimerTousLesMemosEleveDePlusDUnAn() override {
    const std::vector<uint32_t> l = FBase->XiMemoEleve()->ListerAnciens();
    if (!l.empty())
      ServiceRequis<IServiceMemoEleve>(FBase)->SupprimerTableau(l, OOT_ContinuerSiErreur);
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace service_memo_eleve

const TDeclarationService& DeclarationServiceMemoEleve() {
  using enum TypeOperationDeclaree;
  using namespace service_memo_eleve;
  const TInfoType* (*KAuteur)() = &InfoType<TypeGenreIndividuAuteur>;
  const THookDeclare LDate = ChampEtAuteur<&TypeMemoEleve::Date, TDateTime>(u"ADate");
  const THookDeclare LTexte = ChampEtAuteur<&TypeMemoEleve::Texte, UString>(u"ATexte");
  const THookDeclare LPublication =
      ChampEtAuteur<&TypeMemoEleve::PublicationEnseignant, bool>(u"APublicationEnseignant");
  static const TDeclarationService d{
      .Nom = u"TServiceMemoEleve",
      .Interface = IServiceMemoEleve::IID,
      .Table = &Memos,
      .Operations =
          {{.Methode = u"Creer",
            .Genre = Creation,
            .ChampsDesParametres = {{u"AMemo", u"Texte"}},
            .Avant = &ImposerAuteurDuModele<TypeMemoEleve>},
           {.Methode = u"Modifier", .Genre = ModificationSurModele},
           {.Methode = u"ModifierDate", .Genre = Modification, .Remplacer = LDate},
           {.Methode = u"ModifierTexte", .Genre = Modification, .Remplacer = LTexte},
           {.Methode = u"ModifierGenreIndividu",
            .Genre = Modification,
            .Remplacer = &ModifierAuteur<TypeMemoEleve>},
           {.Methode = u"ModifierPublication", .Genre = Modification, .Remplacer = LPublication},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DetacherDocumentsDuMemo},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &DetacherDocumentsDuMemo}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves, TypeControleLien::Existant}},
      .LiensGenre = {{u"Creer", u"ANumeroIndividu", u"AGenreIndividu", KAuteur},
                     {u"ModifierDate", u"ANumeroIndividu", u"AGenreIndividu", KAuteur},
                     {u"ModifierTexte", u"ANumeroIndividu", u"AGenreIndividu", KAuteur},
                     {u"ModifierGenreIndividu", u"ANumeroIndividu", u"AGenreIndividu", KAuteur},
                     {u"ModifierPublication", u"ANumeroIndividu", u"AGenreIndividu", KAuteur}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesMemoEleve>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMemoEleve);

}  // namespace tessaron
