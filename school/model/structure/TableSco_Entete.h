// The letter headers: so far only what the establishments of the base need,
// the rows and the article number of the default header, which the table
// protects from deletion (advisory: PeutSupprimer).
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_Entete.h"

namespace tessaron {

struct TypeEntete {
  uint32_t Ident = 0;
  // The header as the base file holds it.
  TypeOrigineCreationEntete OrigineCreation = OCE_Utilisateur;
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
  TypeAlignementTexte AlignementTexte = at_Gauche;
  std::vector<uint8_t> Logo;  // the logo image's bytes
};
TS_DECRIRE_RECORD(TypeEntete, (Ident, OrigineCreation, Libelle, AfficherLeLogo, TailleR, TailleB, AfficherLeTexte,
                               Proportions, AffichageADroite, AffichageCadre, Texte, AutorisationTexte, Police,
                               Height, Style, Couleur, AlignementTexte, Logo))

class TXiEntete : public TXiSco<TypeEntete> {
 public:
  TS_CLASSE(TXiEntete, TXiSco<TypeEntete>)
  TXiEntete() : TXiSco<TypeEntete>(1) {}

  // False for the default header.
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstNumeroDesigne(ANumero) && TXiSco<TypeEntete>::PeutSupprimer(ANumero);
  }

  uint32_t NumeroEnteteParDefaut() const { return NumeroDesigne(0); }
  void SetNumeroEnteteParDefaut(uint32_t ANumero) { DesignerNumero(0, ANumero); }

 protected:
  ~TXiEntete() override = default;
};

}  // namespace tessaron
