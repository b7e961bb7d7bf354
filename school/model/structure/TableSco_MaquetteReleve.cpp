// The grade-sheet layouts table.
#include "school/model/structure/TableSco_MaquetteReleve.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

namespace table_maquette_releve {

// Gives new grade-sheet layouts their settings and protects the predefined one. The texts below
// feed the defaults and the test of the standard name. A layout's origin decides the rest: it
// governs whether the row enters the index of origins and whether it may be modified or deleted.
// The header table, when supplied, is both the target of a reference and the source of the default
// header.
TS_RESOURCESTRING(RS_ReleveStandard, u"Standard");
TS_RESOURCESTRING(RS_ReleveTitre, u"Relevé du <<Période>>");
TS_RESOURCESTRING(RS_ReleveTitreBareme, u"/<<Barème>>");
TS_RESOURCESTRING(RS_ReleveNomEntete, u"Corvalis");
TS_RESOURCESTRING(RS_ReleveSignataire, u"Le chef d'établissement");
TS_RESOURCESTRING(RS_ReleveCoSignataire, u"Le chef d'établissement-adjoint");

}  // namespace table_maquette_releve

using namespace table_maquette_releve;

TXiMaquetteReleve_Base::TXiMaquetteReleve_Base(TXiEntete* AEntetes)
    : TXiSco<TypeMaquetteReleve>(1), FEntetes(AEntetes) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  // The filter is given as a pointer to a virtual member, so a call runs the override in
  // TXiMaquetteReleve. That override must not run during this constructor, when the derived part
  // does not exist yet.
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiMaquetteReleve_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
  FIndexEntete = CreerIndex(false, {u"NumeroEntete"});
}

void TXiMaquetteReleve_Base::DeclarerReferencements() {
  TXiSco<TypeMaquetteReleve>::DeclarerReferencements();
  if (FEntetes) DeclarerReference({u"NumeroEntete"}, FEntetes, false);
}

uint32_t TXiMaquetteReleve_Base::ChercherParLibelle(UStringView ALibelle) {
  TypeMaquetteReleve LCle;
  LCle.Libelle = UString(ALibelle);
  return FIndexLibelle->Chercher(&LCle, 0);
}

void TXiMaquetteReleve::ValeursParDefaut(TypeMaquetteReleve& r) {
  // Every field is named: the member initialisers differ.
  r = TypeMaquetteReleve{};
  // The reset above also returns Ident to 0 and Libelle to empty, so whatever the caller had put
  // in the record is lost.
  r.OrigineCreation = OCMR_Utilisateur;
  r.TitreReleve = Charger(RS_ReleveTitre);
  r.TitreDevoirBareme = Charger(RS_ReleveTitreBareme);
  // Designated initialisers must follow the order of declaration, and a field left out would
  // silently take its member initialiser.
  r.Entete = {.AfficherEnteteEtablissement = true,
              .NomEntete = Charger(RS_ReleveNomEntete),
              .AfficherNaissance = true,
              .AfficherRegime = false,
              .AfficherEtabPrecedent = false};
  r.AfficherVilleEtabPrecedent = false;
  // Differs from the member initialisers on three fields: the class size is turned on, the date
  // and the main teacher off.
  r.Eleve = {.AfficherPhotoEleve = false,
             .AfficherNoNational = false,
             .AfficherRedoublant = false,
             .AfficherEffectif = true,
             .AfficherMEF = false,
             .AfficherDate = false,
             .AfficherProfPrincipal = false,
             .AfficherConseilDeClasse = false};
  r.AfficherCadreAdresse = false;
  r.AfficherDestinataire = AD_AfficherAdresse;
  // Here the comments are turned on, while DestinataireNomPlusPrenom and AfficherDateDevoir, true
  // in the member initialisers, are turned off.
  r.Destinataire = {.DestinataireFormatEnveloppe = false,
                    .DestinataireNomPlusPrenom = false,
                    .Afficher2ndPrenom = false,
                    .AfficherMention = false,
                    .TexteMention = {},
                    .AjoutMentionNoDePage = false,
                    .AfficherCommentaire = true,
                    .AfficherCoefficients = true,
                    .AfficherDateDevoir = false};
  r.AfficherMoyenneGenerale = r.AfficherMoyenneClasse = r.AfficherClassement = false;
  // Absences and late arrivals are turned on, appreciations and the signature off, each the
  // reverse of its member initialiser.
  r.Moyennes = {.AfficherMoyenneDevoirs = false,
                .AfficheMoyennesInfEtSup = false,
                .AfficheMoyennesAnneeEtPeriode = false,
                .AfficherAppreciations = false,
                .AfficherAppreciationParSousService = false,
                .AfficherAbsence = true,
                .AfficherHCoursManquees = false,
                .AfficherAbsenceInjustifiees = false,
                .AfficherRetard = true,
                .AfficherPunition = false,
                .AfficherSanction = false,
                .AfficherAppreciationPiedDeReleve = false,
                .AppliquerOrdreMatiereBulletin = false,
                .AfficherSignature = false};
  r.AfficherNomSignataire = false;
  r.OrientationPortrait = true;
  r.NomSignataire = Charger(RS_ReleveSignataire);
  // Goes through both foot blocks, whose member initialisers have a frame.
  for (TypeEsthetiqueReleve& e : r.EsthetiqueReleve) e = {false, 0x00FFFFFF};
  r.Complements = {.AfficherNombreAbsence = false,
                   .AfficherNombreAbsenceInternat = false,
                   .AfficherNombreAbsenceDemiPension = false,
                   .AfficherCachetEtablissement = false,
                   .AfficherNomCoSignataire = false,
                   .NomCoSignataire = Charger(RS_ReleveCoSignataire),
                   .AfficherCoSignature = false,
                   .AfficherCompetences = false,
                   .AfficherItemsValides = false,
                   .AfficherEvaluations = false};
  // Read at each creation, so a change of default header affects later layouts only.
  r.NumeroEntete = Entetes() ? Entetes()->NumeroEnteteParDefaut() : 0;
}

bool TXiMaquetteReleve::EstNomStandard(UStringView ALibelle) {
  // Looks at the name alone, not at the origin: a user's layout called " standard " passes too.
  // Comparing with the resource keeps the test in step with the text loaded.
  return ComparerSelonLocale(Rogner(ALibelle), Charger(RS_ReleveStandard), NORM_IGNORECASE) == 0;
}

TypeModeIndexation TXiMaquetteReleve::FiltreIndexOrigineCreation(
    const TypeMaquetteReleve& AEnregistrement) const {
  // Leaving users' layouts out is what lets many rows share OCMR_Utilisateur while a second
  // standard layout would clash.
  return EstPredefini(AEnregistrement) ? modeUnique : modeNonIndexe;
}

bool TXiMaquetteReleve::PeutModifier(uint32_t ANumero) {
  const TypeMaquetteReleve* r = TrouverArticle(ANumero);
  // Tests for the user's origin and not for the absence of the predefined one, so a layout of any
  // other origin is protected as well.
  return r && r->OrigineCreation == OCMR_Utilisateur;
}

bool TXiMaquetteReleve::PeutSupprimer(uint32_t ANumero) {
  const TypeMaquetteReleve* r = TrouverArticle(ANumero);
  // The same rule as PeutModifier but written separately, so a change to one does not reach the
  // other.
  return r && r->OrigineCreation == OCMR_Utilisateur;
}

}  // namespace tessaron
