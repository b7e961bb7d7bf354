// The letterheads. Indexes: Libelle unique (headers without a name, which
// older bases hold, are any number); OrigineCreation holding the
// principal header only, unique. The table keeps the principal header's
// number (a designated number: cleared by Vider, given back by a rollback)
// and protects it from deletion only (advisory: PeutSupprimer).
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
TS_DECRIRE_RECORD(TypeEntete,
                  (Ident, OrigineCreation, Libelle, AfficherLeLogo, TailleR, TailleB,
                   AfficherLeTexte, Proportions, AffichageADroite, AffichageCadre, Texte,
                   AutorisationTexte, Police, Height, Style, Couleur, AlignementTexte, Logo))

using TypeEnteteCP = TypeEntete;

class TXiEnteteCP_Base : public TXiSco<TypeEntete> {
 public:
  TS_CLASSE(TXiEnteteCP_Base, TXiSco<TypeEntete>)
  TXiEnteteCP_Base() : TXiSco<TypeEntete>(1) {
    FIndexLibelle = CreerIndexDeclare({u"Libelle"}, &TXiEnteteCP_Base::FiltreIndexLibelle);
    FIndexOrigine =
        CreerIndexDeclare({u"OrigineCreation"}, &TXiEnteteCP_Base::FiltreIndexOrigineCreation);
    DeclarerIndexOrigine(FIndexOrigine);
  }
  TypeModeIndexation FiltreIndexLibelle(const TypeEntete& r) const {
    return r.Libelle.empty() ? modeNonUnique : modeUnique;
  }
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeEntete& r) const {
    return r.OrigineCreation == OCE_Pre_Principal ? modeUnique : modeNonIndexe;
  }
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigine; }

 protected:
  ~TXiEnteteCP_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigine;
};

class TXiEnteteCP : public TXiEnteteCP_Base {
 public:
  TS_CLASSE(TXiEnteteCP, TXiEnteteCP_Base)

  // Shown logo and text, kept proportions, on the right, framed; left
  // aligned; every line shown; sizes 9 9 8 8 8, styles 2 2 0 1 0; an 84 by
  // 84 logo area; a user's header.
  void ValeursParDefaut(TypeEntete& r) override {
    TXiEnteteCP_Base::ValeursParDefaut(r);
    r.OrigineCreation = OCE_Utilisateur;
    r.AfficherLeLogo = r.AfficherLeTexte = r.Proportions = r.AffichageADroite = r.AffichageCadre =
        true;
    r.AlignementTexte = at_Gauche;
    r.AutorisationTexte = {true, true, true, true, true};
    r.Height = {9, 9, 8, 8, 8};
    r.Style = {2, 2, 0, 1, 0};
    r.TailleR = 84;
    r.TailleB = 84;
  }

 protected:
  ~TXiEnteteCP() override = default;
};

class TXiEntete : public TXiEnteteCP {
 public:
  TS_CLASSE(TXiEntete, TXiEnteteCP)
  TXiEntete() = default;

  // False for the default header.
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstNumeroDesigne(ANumero) && TXiEnteteCP::PeutSupprimer(ANumero);
  }

  uint32_t NumeroEnteteParDefaut() const { return NumeroDesigne(0); }
  void SetNumeroEnteteParDefaut(uint32_t ANumero) { DesignerNumero(0, ANumero); }

 protected:
  ~TXiEntete() override = default;
};

}  // namespace tessaron
