// The interventions of the server's users base while a ".profils" file is
// read: each administration group gets back the default rights of its
// kind; each other group of an older file has its rights brought to the
// current layout, version by version (the timetable block through the
// conversions of the version it was written in, the school-life set
// through the one conversion of its version); and once the base is read,
// the obsolete "ENT" and "SSO" accounts of files older than 2 go, and so
// does every user without assignment on the current data server but the
// supervisor and the guest. The deletions go straight to the tables, inside
// the read: no service, no notification, no transaction of their own.
//
// The purge deletes nothing, and journals why, when the base has no current
// data server (a file that names none) or when its current data server was
// created by this read: the users of such a file have no assignment there
// yet, and would all go.
//
// Main thread only.
#pragma once

#include <cstdint>

#include "database/NetBaseUTI.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/model/people/DroitsKIV.h"
#include "school/model/people/I_InitialisationDroitBUDeSCO.h"

namespace tessaron {

TS_RESOURCESTRING(RS_PurgeSansServeurCourant,
                  u"Base des utilisateurs sans serveur de données courant : aucun utilisateur "
                  u"sans affectation n'est supprimé");
TS_RESOURCESTRING(RS_PurgeServeurCourantCree,
                  u"Serveur de données courant créé à la lecture : aucun utilisateur sans "
                  u"affectation n'est supprimé");

class TInterventionsBaseUtilisateursSCO : public TInterventionsBaseUtilisateurs {
 public:
  TS_CLASSE(TInterventionsBaseUtilisateursSCO, TInterventionsBaseUtilisateurs)
  // ADroits: the default rights and the school-life conversions; nil: the
  // service locator's, else the server's own.
  explicit TInterventionsBaseUtilisateursSCO(TBaseXiUTI* ABase,
                                             IPtr<IInitialisationDroitBUDeSCO> ADroits = nullptr);

  // Both rights arrays replaced by the defaults of GA_Admin.
  void CorrigerGroupeAdministration(IInfosNetBase* ABase, TypeGroupeUtilisateurs& AGroupe) override;
  // An empty array gets the defaults of the group's kind; a filled one its
  // conversions by the version of ABase's file.
  void ConvertirDroitsGroupe(IInfosNetBase* ABase, TypeGroupeUtilisateurs& AGroupe) override;
  void NettoyerApresLecture(const TypeVersion& AVersionFichier) override;

 private:
  IInitialisationDroitBUDeSCO* Droits();
  IPtr<IInitialisationDroitBUDeSCO> FDroits;
};

// The timetable conversions of a block written by version AVersion, for a
// group of kind AAutorisation: the first of C5 (below 3.0.0.1), C4 (below
// 3.0.0.2), C3 (below 3.0.2.0), C2 (below 3.0.3.1) and C1 (below 4.0.0.1)
// whose threshold AVersion is below, each running the next ones down to C1;
// nothing from 4.0.0.1 on.
void ConvertirDroitsKIVDepuisVersion(TypeDroitsKIV& ADroits, TypeGenreAutorisation AAutorisation,
                                     const TypeVersion& AVersion);

}  // namespace tessaron
