// The stream descriptions of user files, previous years' bases, archived
// bases, preparation files, hosting files and base archives.
#include "school/files/FluxNetBaseFichiers.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace flux_fichiers {

TS_RESOURCESTRING(RS_FfErreurLecture, u"Erreur de lecture de la description du flux");
TS_RESOURCESTRING(RS_FfParametresUtilisateur, u"Transfert des paramètres utilisateur en cours...");
TS_RESOURCESTRING(RS_FfBase, u"Transfert de la base en cours...");
TS_RESOURCESTRING(RS_FfArchiveBase, u"Transfert archive base...");
TS_RESOURCESTRING(RS_FfHebergement, u"Transfert fichier hébergement...");
TS_RESOURCESTRING(RS_FfZipPreparation, u"Preparation zip année suivante...");

void FfLire(int32_t ALu) {
  if (ALu < 0) throw EReadError(Charger(RS_FfErreurLecture));
}

bool FfLireOctetBooleen(IFormatter* AFormatter) {
  uint8_t b = 0;
  FfLire(AFormatter->LireByte(b));
  return b != 0;
}

// An enumeration's ordinal: at most AMax.
uint32_t FfLireEnumeration(IFormatter* AFormatter, uint32_t AMax) {
  uint32_t v = 0;
  FfLire(AFormatter->LireCardinal(v));
  if (v > AMax) throw EReadError(Charger(RS_FfErreurLecture));
  return v;
}

TypeGenreBaseDemandeePourConnexion FfLireGenreBase(IFormatter* AFormatter) {
  return static_cast<TypeGenreBaseDemandeePourConnexion>(
      FfLireEnumeration(AFormatter, GBDPC_BaseSauvegarde));
}

}  // namespace flux_fichiers

TS_DECLARER_CLASSE_SERIALISABLE(TInfosFluxParametresUtilisateur);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosProductionFluxBaseAnneePrecedente);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosFluxBaseAnneePrecedenteProduit);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosExploitationFluxBaseAnneePrecedente);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosProductionFluxBaseArchivee);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosFluxBaseArchiveProduit);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosProductionFluxBasePreparationAnneeSuivante);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosFluxArchiveBase);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosFluxFichierHebergement);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosFluxExploiteFichierHebergement);
TS_DECLARER_CLASSE_SERIALISABLE(TInfosFluxZipPreparationAnneeSuivante);

// --- User parameter files.

void TInfosFluxParametresUtilisateur::Serialiser(IFormatter* AFormatter,
                                                 TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireByte(GenreUtilisateur);
  AFormatter->EcrireCardinal(NumeroUtilisateur0);
  AFormatter->EcrireCardinal(NumeroUtilisateur1);
  AFormatter->EcrireCardinal(Produit);
  AFormatter->EcrireCardinal(GenreBase);
  AFormatter->EcrireString(IdentifiantBase);
}

void TInfosFluxParametresUtilisateur::Deserialiser(IFormatter* AFormatter,
                                                   TCustomFormatSerialisation* AFormat) {
  using namespace flux_fichiers;
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  FfLire(AFormatter->LireByte(GenreUtilisateur));
  if (GenreUtilisateur > 1) throw EReadError(Charger(RS_FfErreurLecture));
  FfLire(AFormatter->LireCardinal(NumeroUtilisateur0));
  FfLire(AFormatter->LireCardinal(NumeroUtilisateur1));
  // 7 is reserved, never accepted.
  const uint32_t p = FfLireEnumeration(AFormatter, PCV_OUTIL);
  if (p == 7) throw EReadError(Charger(RS_FfErreurLecture));
  Produit = static_cast<TypeProduitCorvalis>(p);
  GenreBase = FfLireGenreBase(AFormatter);
  FfLire(AFormatter->LireString(IdentifiantBase));
}

UString TInfosFluxParametresUtilisateur::GetMessageTransfert() {
  return Charger(flux_fichiers::RS_FfParametresUtilisateur);
}

// --- Previous years' bases.

void TInfosProductionFluxBaseAnneePrecedente::Serialiser(IFormatter* AFormatter,
                                                         TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(Identifiant);
  AFormatter->EcrireString(Empreinte);
  AFormatter->EcrireByte(SansEnregistrerOuverture ? 1 : 0);
}

void TInfosProductionFluxBaseAnneePrecedente::Deserialiser(IFormatter* AFormatter,
                                                           TCustomFormatSerialisation* AFormat) {
  using namespace flux_fichiers;
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  FfLire(AFormatter->LireString(Identifiant));
  FfLire(AFormatter->LireString(Empreinte));
  SansEnregistrerOuverture = FfLireOctetBooleen(AFormatter);
}

UString TInfosProductionFluxBaseAnneePrecedente::GetMessageTransfert() {
  return Charger(flux_fichiers::RS_FfBase);
}

void TInfosFluxBaseAnneePrecedenteProduit::Serialiser(IFormatter* AFormatter,
                                                      TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(Identifiant);
  AFormatter->EcrireString(Nom);
  AFormatter->EcrireByte(Inchangee ? 1 : 0);
  AFormatter->EcrireString(Empreinte);
}

void TInfosFluxBaseAnneePrecedenteProduit::Deserialiser(IFormatter* AFormatter,
                                                        TCustomFormatSerialisation* AFormat) {
  using namespace flux_fichiers;
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  FfLire(AFormatter->LireString(Identifiant));
  FfLire(AFormatter->LireString(Nom));
  Inchangee = FfLireOctetBooleen(AFormatter);
  FfLire(AFormatter->LireString(Empreinte));
}

void TInfosExploitationFluxBaseAnneePrecedente::Serialiser(IFormatter* AFormatter,
                                                           TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(Nom);
  AFormatter->EcrireString(NomBaseChoisie);
  AFormatter->EcrireDouble(PremierJour.Valeur);
  AFormatter->EcrireDouble(DernierJour.Valeur);
}

void TInfosExploitationFluxBaseAnneePrecedente::Deserialiser(IFormatter* AFormatter,
                                                             TCustomFormatSerialisation* AFormat) {
  using namespace flux_fichiers;
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  FfLire(AFormatter->LireString(Nom));
  FfLire(AFormatter->LireString(NomBaseChoisie));
  FfLire(AFormatter->LireDouble(PremierJour.Valeur));
  FfLire(AFormatter->LireDouble(DernierJour.Valeur));
}

// --- Bases by file name.

void TInfosProductionFluxBaseArchivee::Serialiser(IFormatter* AFormatter,
                                                  TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(Chemin);
  AFormatter->EcrireCardinal(GenreBase);
}

void TInfosProductionFluxBaseArchivee::Deserialiser(IFormatter* AFormatter,
                                                    TCustomFormatSerialisation* AFormat) {
  using namespace flux_fichiers;
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  FfLire(AFormatter->LireString(Chemin));
  GenreBase = FfLireGenreBase(AFormatter);
}

UString TInfosProductionFluxBaseArchivee::GetMessageTransfert() {
  return Charger(flux_fichiers::RS_FfBase);
}

void TInfosFluxBaseArchiveProduit::Serialiser(IFormatter* AFormatter,
                                              TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(NomBase);
  AFormatter->EcrireString(DateFichier);
  AFormatter->EcrireString(Chemin);
}

void TInfosFluxBaseArchiveProduit::Deserialiser(IFormatter* AFormatter,
                                                TCustomFormatSerialisation* AFormat) {
  using namespace flux_fichiers;
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  FfLire(AFormatter->LireString(NomBase));
  FfLire(AFormatter->LireString(DateFichier));
  FfLire(AFormatter->LireString(Chemin));
}

// --- Preparation, hosting, archives.

void TInfosProductionFluxBasePreparationAnneeSuivante::Serialiser(
    IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireInteger(Annee);
}

void TInfosProductionFluxBasePreparationAnneeSuivante::Deserialiser(
    IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  flux_fichiers::FfLire(AFormatter->LireInteger(Annee));
}

void TInfosFluxArchiveBase::Serialiser(IFormatter* AFormatter,
                                       TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireCardinal(FichiersAnnexes);
}

void TInfosFluxArchiveBase::Deserialiser(IFormatter* AFormatter,
                                         TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  flux_fichiers::FfLire(AFormatter->LireCardinal(FichiersAnnexes));
}

UString TInfosFluxArchiveBase::GetMessageTransfert() {
  return Charger(flux_fichiers::RS_FfArchiveBase);
}

UString TInfosFluxFichierHebergement::GetMessageTransfert() {
  return Charger(flux_fichiers::RS_FfHebergement);
}

void TInfosFluxExploiteFichierHebergement::Serialiser(IFormatter* AFormatter,
                                                      TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireInteger(NombreEntrees);
}

void TInfosFluxExploiteFichierHebergement::Deserialiser(IFormatter* AFormatter,
                                                        TCustomFormatSerialisation* AFormat) {
  TInfosFlux::Deserialiser(AFormatter, AFormat);
  flux_fichiers::FfLire(AFormatter->LireInteger(NombreEntrees));
}

UString TInfosFluxExploiteFichierHebergement::GetMessageTransfert() {
  return Charger(flux_fichiers::RS_FfArchiveBase);
}

UString TInfosFluxZipPreparationAnneeSuivante::GetMessageTransfert() {
  return Charger(flux_fichiers::RS_FfZipPreparation);
}

void DeclarerInfosFluxFichiers() {
  for (const TClasse* c :
       {&TInfosFluxParametresUtilisateur::ClasseStatique(),
        &TInfosProductionFluxBaseAnneePrecedente::ClasseStatique(),
        &TInfosFluxBaseAnneePrecedenteProduit::ClasseStatique(),
        &TInfosExploitationFluxBaseAnneePrecedente::ClasseStatique(),
        &TInfosProductionFluxBaseArchivee::ClasseStatique(),
        &TInfosFluxBaseArchiveProduit::ClasseStatique(),
        &TInfosProductionFluxBasePreparationAnneeSuivante::ClasseStatique(),
        &TInfosFluxArchiveBase::ClasseStatique(), &TInfosFluxFichierHebergement::ClasseStatique(),
        &TInfosFluxExploiteFichierHebergement::ClasseStatique(),
        &TInfosFluxZipPreparationAnneeSuivante::ClasseStatique()})
    TObjetSerialisable::DeclarerMetaInfoClasse(*c);
}

}  // namespace tessaron
