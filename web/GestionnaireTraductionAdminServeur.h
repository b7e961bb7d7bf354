// The translations of the browser administration console: its space only
// (`Console_AdminServeur`), the common texts, the day names and the
// console's seventeen groups of texts. The product line's manager
// (`...CustomSco`) writes the whole script and gives the line's product
// texts; the timetable server's (`...KIV`) names the HTTP server and gives
// its own two. A key whose text only a product gives raises
// ENotImplemented while the script is built: nothing is cached then.
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/noyau/Exceptions.h"
#include "web/GestionnaireTraductionHttp.h"

namespace tessaron {

struct IInformationApplication;

TS_DECLARER_EXCEPTION(ENotImplemented, Exception);  // an operation a subclass should have given

enum class TypeAccesAdminServeur : uint8_t { Console_AdminServeur = 0 };

// The groups of the console's texts, in the order of the script.
enum class TGroupeTraductionAdmin : uint8_t {
  Onglets,
  FenetreSaisieMdpSPR,
  FenetreInfoErreurBaseCourante,
  PageDemarrage,
  ZoneBase,
  ZoneNouvelleBase,
  ObjetBaseCourante,
  ZoneBaseCouranteDetail,
  PageGestionBases,
  PageAffichageCategorieBases,
  FenetreNouvelleBase,
  Upload,
  PageHistorique,
  PageSuiviConnexions,
  PageSecurite,
  ParamSauvegarde,
  FenetreParamGrilleHoraire,
};

class TGestionnaireTraductionAdminServeur : public TGestionnaireTraductionHttp {
 public:
  // Neither is owned; AInformationApplication gives the product name.
  TGestionnaireTraductionAdminServeur(TDeclarationFichiersHttp* ADeclarationFichiersHttp,
                                      IInformationApplication* AInformationApplication)
      : TGestionnaireTraductionHttp(ADeclarationFichiersHttp),
        FInformationApplication(AInformationApplication) {}

  // The text of a product key, else ENotImplemented.
  UString ExigerTexteProduit(UStringView ACle);

 protected:
  bool EstEspaceTraduit(uint8_t AEspace) override;
  void ConstruirePage(uint8_t AEspace) override;
  virtual void ConstruireTraductions(uint8_t AGenreEspace,
                                     const TypeEnsembleString& AListeFichiers) = 0;
  // True with the text when the product gives that key.
  virtual bool TexteProduit(UStringView ACle, UString& ATexte);

  // One group's keys in their order, product texts through the hook.
  void AjouterGroupe(TGroupeTraductionAdmin AGroupe);

  UString FNomServeurHttp;
  IInformationApplication* FInformationApplication;
};

class TGestionnaireTraductionAdminServeurCustomSco : public TGestionnaireTraductionAdminServeur {
 public:
  using TGestionnaireTraductionAdminServeur::TGestionnaireTraductionAdminServeur;

 protected:
  void ConstruireTraductions(uint8_t AGenreEspace,
                             const TypeEnsembleString& AListeFichiers) override;
  bool TexteProduit(UStringView ACle, UString& ATexte) override;
};

class TGestionnaireTraductionAdminServeurKIV : public TGestionnaireTraductionAdminServeurCustomSco {
 public:
  TGestionnaireTraductionAdminServeurKIV(TDeclarationFichiersHttp* ADeclarationFichiersHttp,
                                         IInformationApplication* AInformationApplication);

 protected:
  bool TexteProduit(UStringView ACle, UString& ATexte) override;
};

}  // namespace tessaron
