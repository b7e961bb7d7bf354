// The verifiers whose only content is their reference correctors: the
// timetable side's and those of the establishments and structure tables.
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {

namespace {

// Timetable side.
TS_VERIFICATEUR_REFERENCES(BasesProfesseurs, Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES(DatesSession, Suppression(u"NumeroSession"));
TS_VERIFICATEUR_REFERENCES(DetachementCDT, Modification(u"NumeroMatiere", &MatiereReservee));
TS_VERIFICATEUR_REFERENCES(HoraireSession, Suppression(u"NumeroSession"));
TS_VERIFICATEUR_REFERENCES(HorsEquipePedagogiqueRestreinte, Suppression(u"NumeroProfesseur"),
                           Suppression(u"NumeroClasse"));
TS_VERIFICATEUR_REFERENCES(IManuel, Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES(MaquetteReleve, Modification(u"NumeroEntete", &EntetePrincipal));
TS_VERIFICATEUR_REFERENCES(Modalite, Modification(u"NumeroModaliteGEP"));
TS_VERIFICATEUR_REFERENCES(ModificationRessource, Suppression(u"NumeroRessource"));
TS_VERIFICATEUR_REFERENCES(PrecisionDroit, Suppression(u"Pour.NumeroPour"),
                           Suppression(u"Sur.NumeroSur"));
TS_VERIFICATEUR_REFERENCES(PrefsOptim, Suppression(u"NumeroRessource"));
TS_VERIFICATEUR_REFERENCES(RelationClasseMatiere, Suppression(u"NumeroClasse"),
                           Suppression(u"NumeroMatiere"));
TS_VERIFICATEUR_REFERENCES(RelationClassePP, Suppression(u"NumeroClasse"),
                           Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES(RelationClasseSimulation, Suppression(u"NumeroSimulation"),
                           Suppression(u"NumeroClasse"));
TS_VERIFICATEUR_REFERENCES(RelationDetachementCDTRessource, Suppression(u"NumeroDetachementCDT"),
                           Suppression(u"NumeroRessource"),
                           Modification(u"NumeroMatiere", &MatiereReservee));
TS_VERIFICATEUR_REFERENCES(RelationIManuelProprietaire, Suppression(u"NumeroIManuel"),
                           Suppression(u"NumeroProprietaire"));
TS_VERIFICATEUR_REFERENCES(RelationIManuelRessource, Suppression(u"NumeroIManuel"),
                           Suppression(u"NumeroRessource"));
TS_VERIFICATEUR_REFERENCES(RelationProfMatiere, Suppression(u"NumeroProf"),
                           Suppression(u"NumeroMatiere"));
TS_VERIFICATEUR_REFERENCES(RelationProfsIncompatibles, Suppression(u"NumeroProf1"),
                           Suppression(u"NumeroProf2"));
TS_VERIFICATEUR_REFERENCES(RelationRemplacantMatiere, Suppression(u"NumeroRemplacant"),
                           Suppression(u"NumeroMatiere"));
TS_VERIFICATEUR_REFERENCES(Simulation, Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES(SousMatiere, Suppression(u"NumeroMatiereMere"));

// Establishments and structure tables.
TS_VERIFICATEUR_REFERENCES(Etablissement, Modification(u"NumeroCoordonnees"),
                           Modification(u"NumeroGenreEtablissement"), Modification(u"NumeroZone"));
TS_VERIFICATEUR_REFERENCES(DocJointEtablissement, Suppression(u"LienExterne.NumeroFichierExterne"));
TS_VERIFICATEUR_REFERENCES(InternetRelationActualiteDocJointEtablissement,
                           Suppression(u"NumeroDocJointEtablissement"),
                           Suppression(u"NumeroInternetActualite"));
TS_VERIFICATEUR_REFERENCES(InternetRelationEvenementDocJointEtablissement,
                           Suppression(u"NumeroDocJointEtablissement"),
                           Suppression(u"NumeroInternetEvenement"));
TS_VERIFICATEUR_REFERENCES(PoleDisciplinaire, Modification(u"NumeroCoordinateur"));
TS_VERIFICATEUR_REFERENCES(Specialite, Suppression(u"NumeroOrientation"),
                           Modification(u"NumeroSecteurDActivite"));
TS_VERIFICATEUR_REFERENCES(StructureAccueil, Modification(u"NumeroCoordonnees"));
TS_VERIFICATEUR_REFERENCES(RelationOptionEtablissement,
                           Suppression(u"NumeroRelationSpecialiteOption"),
                           Suppression(u"NumeroEtablissement"));
TS_VERIFICATEUR_REFERENCES(RelationOrientationEtablissement, Suppression(u"NumeroOrientation"),
                           Suppression(u"NumeroEtablissement"));
TS_VERIFICATEUR_REFERENCES(RelationSpecialiteEtablissement, Suppression(u"NumeroSpecialite"),
                           Suppression(u"NumeroEtablissement"));
TS_VERIFICATEUR_REFERENCES(RelationSpecialiteOption, Suppression(u"NumeroSpecialite"),
                           Suppression(u"NumeroOption"));
TS_VERIFICATEUR_REFERENCES(RelationEtablissementLV1, Suppression(u"NumeroEtablissement"),
                           Suppression(u"NumeroLV1"));
TS_VERIFICATEUR_REFERENCES(RelationProfAHE, Suppression(u"NumeroAHE"),
                           Suppression(u"NumeroProfesseur"));
TS_VERIFICATEUR_REFERENCES(RelationProfesseurEtablissementVS, Suppression(u"NumeroProfesseur"),
                           Suppression(u"NumeroEtablissement"));
TS_VERIFICATEUR_REFERENCES(RelationProfPoleDisciplinaire, Suppression(u"NumeroProf"),
                           Suppression(u"NumeroPole"));
TS_VERIFICATEUR_REFERENCES(RelationInspecteurDiscipline, Suppression(u"NumeroInspecteur"),
                           Suppression(u"NumeroDiscipline"));

}  // namespace

}  // namespace tessaron
