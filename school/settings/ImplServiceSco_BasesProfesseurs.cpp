// The teachers' grading-client bases (IServiceBasesProfesseurs): per
// teacher and generation, the medium and, for the last import and the last
// export of marks, the counts, the date and who ran it. A record is created
// as given or from the counts of one direction (the teacher must exist),
// replaced whole, deleted. Rights are checked at dispatch. Main thread only.
#include "database/ServiceBaseXi.h"
#include "database/XiObj.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_BasesProfesseurs.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

TS_RESOURCESTRING(RS_GenreImportExportInvalide, u"Sens d'échange de base professeur invalide");

namespace service_bases_professeurs {

constexpr auto& Bases = TableSco<&TBaseXiSco::XiBasesProfesseurs>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

class TMethodesBasesProfesseurs : public TObjetInterfacable,
                                  public TNonApplicable_IServiceBasesProfesseurs {
 public:
  TS_CLASSE(TMethodesBasesProfesseurs, TObjetInterfacable)
  TS_INTERFACES(IServiceBasesProfesseurs)
  explicit TMethodesBasesProfesseurs(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // "Article inexistant" for a teacher that is not one, EArgumentInvalide
  // for a direction out of its type; nothing created.
  void CreerInfosBaseProf(uint32_t ANumeroProfesseur, uint32_t ANoGeneration,
                          const TypeVecteurBaseProfesseur& AVecteur,
                          const TypeGenreImportExport& AGenreAction, uint32_t ANbDevoirs,
                          uint32_t ANbNotes, uint32_t ANbAppreciations,
                          uint32_t ANbOrientationsEleve, const UString& ANomExecuteur,
                          TDateTime ADate, uint32_t& ANumeroCree) override {
    TCustomXi::VerifierArticleExiste(B->XiProfesseur(), ANumeroProfesseur, false);
    if (static_cast<size_t>(AGenreAction) >= TypeTableauInfosRecuperees::Nombre)
      throw EArgumentInvalide(Charger(RS_GenreImportExportInvalide));
    TypeBasesProfesseurs r;
    B->XiBasesProfesseurs()->ValeursParDefaut(r);
    r.NumeroProfesseur = ANumeroProfesseur;
    r.NoGeneration = ANoGeneration;
    r.Vecteur = AVecteur;
    TypeNbInfosRecuperees& i = r.InfosRecuperees[AGenreAction];
    i.NbDevoirs = ANbDevoirs;
    i.NbNotes = ANbNotes;
    i.NbAppreciations = ANbAppreciations;
    i.NbOrientationsEleve = ANbOrientationsEleve;
    i.Date = ADate;
    i.NomExecuteur = ANomExecuteur;
    ServiceRequis<IServiceBasesProfesseurs>(B)->CreerBaseTulvanexProfesseurSurModele(r,
                                                                                     ANumeroCree);
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_bases_professeurs

const TDeclarationService& DeclarationServiceBasesProfesseurs() {
  using enum TypeOperationDeclaree;
  using namespace service_bases_professeurs;
  static const TDeclarationService d{
      .Nom = u"TServiceBasesProfesseurs",
      .Interface = IServiceBasesProfesseurs::IID,
      .Table = &Bases,
      .Operations =
          {{.Methode = u"CreerBaseTulvanexProfesseurSurModele", .Genre = CreationSurModele},
           {.Methode = u"ModifierInfosBaseProf", .Genre = ModificationSurModele},
           {.Methode = u"SupprimerInfosBaseProf", .Genre = Suppression},
           {.Methode = u"SupprimerTableauInfosBaseProf", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"CreerInfosBaseProf", u"ANumeroProfesseur", &Professeurs}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesBasesProfesseurs>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceBasesProfesseurs);

}  // namespace tessaron
