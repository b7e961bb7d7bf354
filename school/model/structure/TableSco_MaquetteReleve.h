// The grade-sheet layouts table, as far as the classes use it: a layout's
// name and origin, and the predefined layout "Standard", whose number the
// table keeps (NumeroReleveStandard) and which a new class takes. Only a
// user's layout may be modified or deleted.
#pragma once

#include <array>
#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/Type_OrigineCreationMaquetteReleve.h"

namespace tessaron {

enum TypeAffichageDestinataire : uint8_t { AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse };
TS_DECRIRE_ENUM(TypeAffichageDestinataire, AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse)

// The two blocks of the sheet's foot, which index its aesthetic settings.
enum TypeBlocsPiedDeReleve : uint8_t { BPR_VieScolaire, BPR_Appreciation };
TS_DECRIRE_ENUM(TypeBlocsPiedDeReleve, BPR_VieScolaire, BPR_Appreciation)

// The frame and background colour of one part of the sheet.
struct TypeEsthetiqueReleve {
  bool AvecCadre = false;
  TColor CouleurFond = 0;
};
TS_DECRIRE_RECORD(TypeEsthetiqueReleve, (AvecCadre, CouleurFond))
using TypeParamEsthetiqueReleve = std::array<TypeEsthetiqueReleve, 2>;

// Groups of the template's fields, shared by the stored layouts (a record of
// more than 52 fields cannot be described).
struct TypeMaquetteReleveEntete {
  bool AfficherEnteteEtablissement = true;
  UString NomEntete;
  bool AfficherNaissance = true;
  bool AfficherRegime = false;
  bool AfficherEtabPrecedent = false;
};
TS_DECRIRE_RECORD(TypeMaquetteReleveEntete,
                  (AfficherEnteteEtablissement, NomEntete, AfficherNaissance, AfficherRegime,
                   AfficherEtabPrecedent))
struct TypeMaquetteReleveEleve {
  bool AfficherPhotoEleve = false;
  bool AfficherNoNational = false;
  bool AfficherRedoublant = false;
  bool AfficherEffectif = false;
  bool AfficherMEF = false;
  bool AfficherDate = true;
  bool AfficherProfPrincipal = true;
  bool AfficherConseilDeClasse = false;
};
TS_DECRIRE_RECORD(TypeMaquetteReleveEleve,
                  (AfficherPhotoEleve, AfficherNoNational, AfficherRedoublant, AfficherEffectif,
                   AfficherMEF, AfficherDate, AfficherProfPrincipal, AfficherConseilDeClasse))
struct TypeMaquetteReleveDestinataire {
  bool DestinataireFormatEnveloppe = false;
  bool DestinataireNomPlusPrenom = true;
  bool Afficher2ndPrenom = false;
  bool AfficherMention = false;
  UString TexteMention;
  bool AjoutMentionNoDePage = false;
  bool AfficherCommentaire = false;
  bool AfficherCoefficients = true;
  bool AfficherDateDevoir = true;
};
TS_DECRIRE_RECORD(TypeMaquetteReleveDestinataire,
                  (DestinataireFormatEnveloppe, DestinataireNomPlusPrenom, Afficher2ndPrenom,
                   AfficherMention, TexteMention, AjoutMentionNoDePage, AfficherCommentaire,
                   AfficherCoefficients, AfficherDateDevoir))
struct TypeMaquetteReleveMoyennes {
  bool AfficherMoyenneDevoirs = false;
  bool AfficheMoyennesInfEtSup = false;
  bool AfficheMoyennesAnneeEtPeriode = false;
  bool AfficherAppreciations = true;
  bool AfficherAppreciationParSousService = false;
  bool AfficherAbsence = false;
  bool AfficherHCoursManquees = false;
  bool AfficherAbsenceInjustifiees = false;
  bool AfficherRetard = false;
  bool AfficherPunition = false;
  bool AfficherSanction = false;
  bool AfficherAppreciationPiedDeReleve = false;
  bool AppliquerOrdreMatiereBulletin = false;
  bool AfficherSignature = true;
};
TS_DECRIRE_RECORD(TypeMaquetteReleveMoyennes,
                  (AfficherMoyenneDevoirs, AfficheMoyennesInfEtSup, AfficheMoyennesAnneeEtPeriode,
                   AfficherAppreciations, AfficherAppreciationParSousService, AfficherAbsence,
                   AfficherHCoursManquees, AfficherAbsenceInjustifiees, AfficherRetard,
                   AfficherPunition, AfficherSanction, AfficherAppreciationPiedDeReleve,
                   AppliquerOrdreMatiereBulletin, AfficherSignature))
struct TypeMaquetteReleveComplements {
  bool AfficherNombreAbsence = false;
  bool AfficherNombreAbsenceInternat = false;
  bool AfficherNombreAbsenceDemiPension = false;
  bool AfficherCachetEtablissement = false;
  bool AfficherNomCoSignataire = false;
  UString NomCoSignataire;
  bool AfficherCoSignature = false;
  bool AfficherCompetences = false;
  bool AfficherItemsValides = false;
  bool AfficherEvaluations = false;
};
TS_DECRIRE_RECORD(TypeMaquetteReleveComplements,
                  (AfficherNombreAbsence, AfficherNombreAbsenceInternat,
                   AfficherNombreAbsenceDemiPension, AfficherCachetEtablissement,
                   AfficherNomCoSignataire, NomCoSignataire, AfficherCoSignature,
                   AfficherCompetences, AfficherItemsValides, AfficherEvaluations))

// The member initialisers are the table's initial values, which the layouts
// of older files keep for the fields they lack.
struct TypeMaquetteReleve {
  uint32_t Ident = 0;
  TypeOrigineCreationMaquetteReleve OrigineCreation = OCMR_Utilisateur;
  UString Libelle{};  // unique
  UString TitreReleve{};
  UString TitreDevoirBareme = u"/<<Barème>>";
  TypeMaquetteReleveEntete Entete{};
  bool AfficherVilleEtabPrecedent = false;
  TypeMaquetteReleveEleve Eleve{};
  bool AfficherCadreAdresse = true;
  TypeAffichageDestinataire AfficherDestinataire = AD_AfficherAdresse;
  TypeMaquetteReleveDestinataire Destinataire{};
  bool AfficherMoyenneGenerale = true;
  bool AfficherMoyenneClasse = true;
  bool AfficherClassement = false;
  TypeMaquetteReleveMoyennes Moyennes{};
  bool AfficherNomSignataire = true;
  bool OrientationPortrait = true;
  UString NomSignataire = u"Le chef d'établissement";
  TypeParamEsthetiqueReleve EsthetiqueReleve{{{true, 0xFFFFFF}, {true, 0xFFFFFF}}};
  TypeMaquetteReleveComplements Complements{};
  uint32_t NumeroEntete = 0;
};
TS_DECRIRE_RECORD(TypeMaquetteReleve,
                  (Ident, OrigineCreation, Libelle, TitreReleve, TitreDevoirBareme, Entete,
                   AfficherVilleEtabPrecedent, Eleve, AfficherCadreAdresse, AfficherDestinataire,
                   Destinataire, AfficherMoyenneGenerale, AfficherMoyenneClasse, AfficherClassement,
                   Moyennes, AfficherNomSignataire, OrientationPortrait, NomSignataire,
                   EsthetiqueReleve, Complements, NumeroEntete))

class TXiMaquetteReleve_Base : public TXiSco<TypeMaquetteReleve> {
 public:
  TS_CLASSE(TXiMaquetteReleve_Base, TXiSco<TypeMaquetteReleve>)
  // The header table is the reference's target (the letter head printed,
  // required) and gives the default header (none: neither).
  explicit TXiMaquetteReleve_Base(TXiEntete* AEntetes = nullptr);
  void DeclarerReferencements() override;
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeMaquetteReleve& AEnregistrement) const = 0;

  // The layout of that name; 0 when none.
  uint32_t ChercherParLibelle(UStringView ALibelle);
  TXiEntete* Entetes() const { return FEntetes; }
  TIndexComparaison_* IndexEntete() const { return FIndexEntete; }

 protected:
  ~TXiMaquetteReleve_Base() override = default;

 private:
  TXiEntete* FEntetes;
  TIndexComparaison_* FIndexEntete;
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiMaquetteReleve : public TXiMaquetteReleve_Base {
 public:
  TS_CLASSE(TXiMaquetteReleve, TXiMaquetteReleve_Base)
  explicit TXiMaquetteReleve(TXiEntete* AEntetes = nullptr) : TXiMaquetteReleve_Base(AEntetes) {}

  // A new user's layout: the sheet's titles, header text and signatories
  // from the resource texts; the header, birth date, class size, comments,
  // coefficients, absences, late arrivals and portrait page shown, the
  // addressee with the address; white unframed foot blocks; the default
  // header; every other setting off.
  void ValeursParDefaut(TypeMaquetteReleve& AEnregistrement) override;
  // The name, without blanks and control characters at its ends, is
  // "Standard" ignoring case.
  static bool EstNomStandard(UStringView ALibelle);
  // Every predefined origin is unique; a user's layout is left out.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeMaquetteReleve& AEnregistrement) const override;
  // True only for an existing user's layout.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  static bool EstPredefini(const TypeMaquetteReleve& AEnregistrement) {
    return AEnregistrement.OrigineCreation == OCMR_Pre_Standard;
  }
  uint32_t NumeroReleveStandard() const { return NumeroDesigne(0); }
  void SetNumeroReleveStandard(uint32_t ANumero) { DesignerNumero(0, ANumero); }

 protected:
  ~TXiMaquetteReleve() override = default;
};

}  // namespace tessaron
