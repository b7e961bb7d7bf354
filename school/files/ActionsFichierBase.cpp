// The undoable steps of the base-file administration.
#include "school/files/ActionsFichierBase.h"

#include "database/CheminsAnnexesBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "school/files/AuxSWGestionFichierBase.h"

namespace tessaron {

namespace {

// Shared by every undo below, so that all rollback entries can be found in the journal under one
// code.
constexpr UStringView KAFBRlBC = u"RlBC";

TS_RESOURCESTRING(RS_AFBRollbackFermer, u"Rollback de ActionFermerBaseCourante : ChargerBase(%s)");
TS_RESOURCESTRING(RS_AFBRollbackCreerRepertoire,
                  u"Rollback de ActionCreerRepertoire : suppression %0:s");
// %0:s and %1:s pick their argument by position. The undo passes the destination first, so the
// text reads in the direction of the move back.
TS_RESOURCESTRING(RS_AFBRollbackDeplacer,
                  u"Rollback de ActionDeplacerBase : deplacer %0:s vers %1:s");
TS_RESOURCESTRING(RS_AFBRollbackDeCote,
                  u"Rollback de ActionMettreRepertoireDeCote : retour de %0:s vers %1:s");
// No placeholder, so it is read with Charger and not passed through Format.
TS_RESOURCESTRING(RS_AFBRollbackDate, u"Rollback de ActionModifierDateCreation");
TS_RESOURCESTRING(RS_AFBRollbackMiseEnPlace,
                  u"Rollback de ActionMiseEnPlaceBaseDeRemplacement : suppression de %s");
TS_RESOURCESTRING(RS_AFBRollbackCharger, u"Rollback de ActionChargerBase : fermer base %s");
TS_RESOURCESTRING(RS_AFBEchecFermeture, u"Impossible de fermer la base %s");

}  // namespace

// The journal shows the path relative to the administration's folders, but the loading needs the
// absolute one. The entry is written first, so it stays even if the loading fails.
void TActionFermerBaseCourante::Defaire() {
  FAdminGestionBase.Journaliser(
      UString(KAFBRlBC), 1,
      Format(RS_AFBRollbackFermer,
             {FAdminGestionBase.MarquerChemin(FAdminGestionBase.Chemins().Relatif(FChemin))}));
  FAdminGestionBase.ChargerBaseAbsolu(FChemin);
}

void TActionCreerRepertoire::Defaire() {
  // With false the deletion is not recursive and fails on a folder that still holds something. The
  // entry is written only after a real deletion, unlike in the other undos.
  if (TDirectory::Delete(FChemin, false))
    FAdminGestionBase.Journaliser(
        UString(KAFBRlBC), 1,
        Format(RS_AFBRollbackCreerRepertoire, {FAdminGestionBase.MarquerChemin(FChemin)}));
}

void TActionDeplacerBase::Defaire() {
  FAdminGestionBase.Journaliser(
      UString(KAFBRlBC), 1,
      Format(RS_AFBRollbackDeplacer, {FAdminGestionBase.MarquerChemin(FCheminDestination),
                                      FAdminGestionBase.MarquerChemin(FCheminSource)}));
  FAdminGestionBase.DeplacerFichiersBase(FCheminDestination, FCheminSource, false);
  // The files moved back leave their companion folders empty: removed, so
  // that the folder they were moved to can go too (never what is not empty).
  const UString LAnnexe = DossierAnnexe(FCheminDestination);
  // UTILISATEURS lies inside the companion folder, so it must go first, or the second deletion
  // would find the folder not empty. Both results are ignored: a folder that cannot be removed
  // just stays.
  TDirectory::Delete(TPath::Make(LAnnexe, u"UTILISATEURS"), false);
  TDirectory::Delete(LAnnexe, false);
}

void TActionMettreRepertoireDeCote::Defaire() {
  FAdminGestionBase.Journaliser(
      UString(KAFBRlBC), 1,
      Format(RS_AFBRollbackDeCote, {FAdminGestionBase.MarquerChemin(FDeCote),
                                    FAdminGestionBase.MarquerChemin(FRepertoire)}));
  FAdminGestionBase.RetablirRepertoire(FRepertoire, FDeCote);
}

// Runs when the operation is kept instead of undone; the folder set aside is then no longer needed
// for a return.
void TActionMettreRepertoireDeCote::Valider() {
  FAdminGestionBase.ClasserRepertoireDeCote(FDeCote, FDossierBase);
}

void TActionModifierDateCreation::Defaire() {
  FAdminGestionBase.Journaliser(UString(KAFBRlBC), 1, Charger(RS_AFBRollbackDate));
  FAdminGestionBase.ModifierDateCreation(FCheminFichier, FDateInitiale);
}

void TActionMiseEnPlaceBaseDeRemplacement::Defaire() {
  // The action stores no path: the folder is asked for at undo time, and read once so that the
  // entry and the emptying concern the same one.
  const UString LRepertoire = FAdminGestionBase.RepertoireBaseCourante();
  FAdminGestionBase.Journaliser(
      UString(KAFBRlBC), 1,
      Format(RS_AFBRollbackMiseEnPlace, {FAdminGestionBase.MarquerChemin(LRepertoire)}));
  FAdminGestionBase.ViderRepertoire(LRepertoire);
}

void TActionChargerBase::Defaire() {
  FAdminGestionBase.Journaliser(
      UString(KAFBRlBC), 1,
      Format(RS_AFBRollbackCharger, {FAdminGestionBase.MarquerChemin(FCheminBase)}));
  // Closes whichever base is current; FCheminBase serves only for the texts. A refusal is raised
  // as an error, so the undo does not go on as if the base were closed.
  if (!FAdminGestionBase.FermerBaseCourante())
    throw Exception(Format(RS_AFBEchecFermeture, {FCheminBase}));
}

}  // namespace tessaron
