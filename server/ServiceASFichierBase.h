// The base-file administration services that the console calls on the
// administration channel, over the base in service (rank 0 of the list of
// open bases):
//  - IServiceASFichierBase (server/IntfServiceASFichierBase.itf): its state,
//    open, close, save, save as, copy, the last opened bases;
//  - IServiceASFichierBaseNebrix (server/IntfServiceASFichierBaseNebrix.itf):
//    new empty base, archive and decompression of a base, name of the
//    school, about the base and its comment, counts of the main tables.
// Every change of the base goes through the displayed-base manager
// (school/files/GestionnaireNetBaseAffichee.h) with the server's dialogue,
// which raises what it would show; every change and its failure is written
// to the administration journal (category "HIST") and a failure is raised
// again, to travel back to the console. The reading methods GetInfos,
// GetInfosAProposBase and GetDonneesQuantitativesBaseSco are served before
// the super-user's login (with the channel's fixed key); every other method
// needs the super-user's session.
//
// The archives go through the archive builder and extractor registered in
// the service locator (IConstructeurArchiveBaseFlux, IDecompacteurArchiveBase).
// Calls run on the main thread.
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "server/ServiceASFichierBaseTypes.h"

namespace tessaron {

class TBaseXiSco;
class TListeProxiesServicesInvocables;
class TStream;
struct IGestionDernieresBasesOuvertes;

TS_RESOURCESTRING(RS_BaseNonChargee, u"Base non chargée");
TS_RESOURCESTRING(RS_TitreOuvrirArchiveCompactee, u"Ouvrir une archive compactée");
TS_RESOURCESTRING(RS_EchecDecompactageArchive, u"Echec du décompactage de l'archive %s");
// A file name of the console that is not an absolute path, or an extension
// that names a folder.
TS_RESOURCESTRING(RS_NomFichierNonAbsolu, u"Le nom de fichier %s n'est pas un chemin absolu");
TS_RESOURCESTRING(RS_ExtensionBaseInvalide, u"L'extension de base %s est invalide");
TS_RESOURCESTRING(RS_ConstructeurArchiveIndisponible,
                  u"La construction d'archives de base n'est pas disponible dans cette version");

// The builder of the complete archive of a base (the base file with the
// annexed files asked), into a stream. Registered in the service locator.
struct IConstructeurArchiveBaseFlux : public virtual IInterface {
  TS_INTERFACE(IConstructeurArchiveBaseFlux, "{12B47536-E319-4C74-A0DA-C4B0BE25E892}");
  // The loaded base ABase, whose file is ANomBase: its data in memory.
  virtual void ConstruireArchiveBaseChargee(TBaseXiSco* ABase,
                                            const TypeFichiersAnnexesArchives& AFichiers,
                                            const UString& ANomBase, TStream* AFlux) = 0;
  // A base that is not loaded: the file ANomBase, of identifier AIdentificateurBase.
  virtual void ConstruireArchiveBaseNonChargee(const UString& ANomBase,
                                               const TypeFichiersAnnexesArchives& AFichiers,
                                               uint32_t AIdentificateurBase, TStream* AFlux) = 0;
};

// The extractor of a base archive. Registered in the service locator.
struct IDecompacteurArchiveBase : public virtual IInterface {
  TS_INTERFACE(IDecompacteurArchiveBase, "{EFD725F1-BE08-4035-B577-E68C8844333D}");
  // Extracts the base of ANomFichierArchive into ARepertoire as ANom with the
  // extension AExtension, its annexed files beside it; false when it fails.
  // Every entry is joined to its folder with TPath::CheminVerifie.
  virtual bool DecompacterArchiveBase(const UString& ANomFichierArchive, const UString& ARepertoire,
                                      const UString& ANom, const UString& AExtension) = 0;
};

// Create each service on AListe (not owned), its proxy declared there with
// the special authorisations of its reading methods; the service lives as
// long as its proxy. ADernieresBases is the last-opened-bases manager; a nil
// AJournal journals nothing. The answer is the service (IServiceASFichierBase,
// IServiceASFichierBaseNebrix through QueryInterface).
IPtr<IInterface> CreerServiceASFichierBase(TListeProxiesServicesInvocables* AListe,
                                           IPtr<IGestionDernieresBasesOuvertes> ADernieresBases,
                                           IPtr<IAdminJournalEvenement> AJournal);
IPtr<IInterface> CreerServiceASFichierBaseNebrix(TListeProxiesServicesInvocables* AListe,
                                                 IPtr<IAdminJournalEvenement> AJournal);

// Both services on AListe: what the server's administration manager declares
// on its channel (TGestionAdministrationADistance::DeclarerServices).
void DeclarerServicesASFichierBase(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IGestionDernieresBasesOuvertes> ADernieresBases,
                                   IPtr<IAdminJournalEvenement> AJournal);

// The counts of the main tables of a base; 13 zeros without base.
TypeTableauDonneesQuantitativesBaseSco DonneesQuantitativesBaseSco(TBaseXiSco* ABase);

}  // namespace tessaron
