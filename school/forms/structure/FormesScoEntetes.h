// The stored form of the letter headers: its declaration, the main header's
// creator and the converter of older files.
#pragma once

#include "school/base/ConvertisseurBaseScoPostLecture.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/structure/TableSco_Entete.h"

namespace tessaron {

struct IServiceEntete;

IPtr<IServiceEntete> GetServiceEntete(const TBaseXi* ABaseXi);

struct TypeNetEnteteCP {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  bool AfficherLeLogo = false;
  uint32_t TailleR = 0;
  uint32_t TailleB = 0;
  bool AfficherLeTexte = false;
  bool Proportions = false;
  bool AffichageADroite = false;
  bool AffichageCadre = false;
  TypeLogoTexte Texte;
  TypeLogoAutorisationTexte AutorisationTexte{};
  TypeLogoPolice Police;
  TypeLogoTaille Height{};
  TypeLogoStyle Style{};
  TypeLogoCouleur Couleur{};
  uint8_t AlignementTexte = 0;
  std::vector<uint8_t> Logo;
};

TS_DECRIRE_RECORD(TypeNetEnteteCP,
                  (Ident, OrigineCreation, Libelle, AfficherLeLogo, TailleR, TailleB,
                   AfficherLeTexte, Proportions, AffichageADroite, AffichageCadre, Texte,
                   AutorisationTexte, Police, Height, Style, Couleur, AlignementTexte, Logo))

const TDeclarationTableStockee& DeclarationEntete();

// The header "Principal" of origin OCE_Pre_Principal, created when missing
// (through IServiceEntete, or in the table when the base has no service
// list), remembered as the table's default header.
class TGestionnaireArticlesInitiauxEntete : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxEntete, TGestionnaireArticlesInitiauxNebrix)
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override;
};

// "ConversionEnteteAvant22_0_0": each header's logo (a bitmap in files below
// 22) becomes a JPEG image of quality 90, rewritten through
// IServiceEntete.ModifierSurModele. An empty logo is left alone; a logo that
// does not decode keeps its bytes and is reported, and the next header is
// converted.
class TConvertisseurEnteteAvant22 : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurEnteteAvant22, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return u"ConversionEnteteAvant22_0_0"; }

 protected:
  void Executer() override;
};

// The stored table of this group, appended to AListe.
void AjouterDeclarationsEntetes(TListeDeclarationsTables& AListe);

}  // namespace tessaron
