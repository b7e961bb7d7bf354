/*
 * Runs a table export and turns its flows into one encrypted file on disk. ExporterTables prepares
 * the groups, fills a context shared by the table fillers, then gives each table a writer of its
 * own whose finished flow joins the collection. ProduireFichierExport later zips those flows,
 * encrypts the zip for the recipients and swaps the result in for the previous file. The two
 * halves share nothing but the collection, which the first one clears on failure.
 */
#include "school/exchange/ExportTables.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/exchange/AuxImportExport.h"
#include "school/exchange/ExportTableXML.h"
#include "school/exchange/FichierDBase.h"
#include "school/exchange/ImportExportMalvero.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

namespace {

// Minutes from midnight of the start of the grid's first place.
int32_t DebutJourneeExportTables(TBaseXiSco* ABaseXiSco) {
  // The time is the fraction of a day, whatever its whole part: 8:00 is 0.3333, and times 1440
  // rounds to 480. A fraction just below 1 rounds to 1440, which the modulo brings back to 0.
  const double h = ABaseXiSco->XiLibelleHoraire()->GetHeureEx(H_Debut, 0);
  const double LFraction = h - std::floor(h);
  return int32_t(std::lround(LFraction * 1440.0)) % 1440;
}

UString EtapeExportFichierErreur(const UString& ANomFichier, int AErreur) {
  return Format(RS_EcritureFichierExportImpossible,
                {ANomFichier, DepuisUtf8(std::strerror(AErreur))});
}

}  // namespace

// The association is filled by the first call; the groups of the courses are then generated from
// it being ready. LGroupes only receives the list of generated groups and is not used further.
void PreparerGroupesExportSco(TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissement,
                              TAssociationCardinalString& AGroupes, bool AFiltreEtablissement) {
  TAuxImportExport::PreparerLesGroupes(ABaseXiSco, ANumeroEtablissement, AGroupes,
                                       AFiltreEtablissement);
  std::vector<uint32_t> LCours, LGroupes;
  // Numbers whose course cannot be found are left out before the generation.
  for (uint32_t c : ABaseXiSco->XiCours()->GetNumerosArticles())
    if (ABaseXiSco->XiCours()->TrouverArticle(c)) LCours.push_back(c);
  const uint8_t LMode =
      KGenerationTousStatuts | (AFiltreEtablissement ? KGenerationEtablissement : 0);
  TAuxImportExport::GenererGroupesCours(ABaseXiSco, LCours, true, LMode, ANumeroEtablissement,
                                        ABaseXiSco->ParametresAnnee()->GetDomaineAnneeScolaire(),
                                        LGroupes);
}

void ExporterTables(TBaseXiSco* ABaseXiSco, bool AFiltreEtablissement,
                    uint32_t ANumeroEtablissement, IPtr<ICollectionFluxImportExport>& ACollection,
                    const TypeCausesNonExportationCours& ACauses,
                    TypeSocleEntPartenaire APartenaire, uint8_t AFormat, double ADateExport) {
  ExporterTables(TablesExporteesSco(), PreparerGroupesExportSco, ABaseXiSco, AFiltreEtablissement,
                 ANumeroEtablissement, ACollection, ACauses, APartenaire, AFormat, ADateExport);
}

void ExporterTables(const std::vector<TTableExportee>& ATables,
                    const TPreparationGroupesExport& APreparation, TBaseXiSco* ABaseXiSco,
                    bool AFiltreEtablissement, uint32_t ANumeroEtablissement,
                    IPtr<ICollectionFluxImportExport>& ACollection,
                    const TypeCausesNonExportationCours& ACauses,
                    TypeSocleEntPartenaire APartenaire, uint8_t AFormat, double ADateExport) {
  // The local pointer keeps the concrete type needed for Ajouter, while ACollection shows the same
  // object to the caller from the start.
  auto LCollection = Nouveau<TCollectionFluxImportExport>();
  ACollection = LCollection;
  try {
    const bool LAvecPrivees = APartenaire == TSEP_Aucun || APartenaire == TSEP_MALVERO;
    auto LGroupes = Nouveau<TAssociationCardinalString>(UString(), false);
    // An empty function is allowed and leaves the association empty.
    if (APreparation)
      APreparation(ABaseXiSco, ANumeroEtablissement, *LGroupes, AFiltreEtablissement);

    TContexteExportTables c;
    c.Base = ABaseXiSco;
    c.FiltreEtablissement = AFiltreEtablissement;
    c.NumeroEtablissement = ANumeroEtablissement;
    // The context borrows LGroupes and ACauses by address, so it is valid only during this call
    // and a filler must not keep it.
    c.NomsGroupes = LGroupes.get();
    c.Causes = &ACauses;
    // A null base is accepted here and starts the day at minute 0.
    c.DebutJourneeEnMinutes = ABaseXiSco ? DebutJourneeExportTables(ABaseXiSco) : 0;
    c.DateExport = ADateExport;
    c.AvecTablesPrivees = LAvecPrivees;

    for (const TTableExportee& t : ATables) {
      // Tested before the filler, so a private table without one raises only when private tables
      // are wanted.
      if (t.Privee && !LAvecPrivees) continue;
      const UString LNom = u"KIV_" + DepuisUtf8(t.Nom);
      if (!t.Remplir) throw EInvalidOperation(Format(RS_TableExporteeSansRemplisseur, {LNom}));
      // Only an EDBError gets the table's name added; other exceptions pass straight to the outer
      // catch.
      try {
        IPtr<IExportTable> LTable;
        CreerExportTable(LNom, AFormat, LTable);
        t.Remplir(*LTable, c);
        IPtr<IFluxImportExport> LFlux;
        LTable->Terminer(LFlux);
        LCollection->Ajouter(LFlux);
      } catch (const EDBError& e) {
        throw EDBError(Format(RS_EchecExportTable, {LNom, e.Message()}));
      }
    }
  } catch (...) {
    // Tables already exported are given up as well, so the caller never gets a partial collection.
    ACollection = nullptr;
    throw;
  }
}

UString CheminFichierExport(const UString& ARacine, const UString& ANomFichier) {
  return TPath::CheminVerifie(ARacine, ANomFichier);
}

void ProduireFichierExport(TBaseXiSco* ABaseXiSco, ICollectionFluxImportExport& ACollection,
                           const UString& ANomFichier,
                           const std::vector<TypeInfosDestinataireExport>& ADestinataires,
                           const std::vector<uint32_t>& AEtablissements) {
  UString LRNE, LNoms, LCodesPostaux;
  for (uint32_t n : AEtablissements) {
    const TypeEtablissement* e = ABaseXiSco->XiEtablissement()->TrouverArticle(n);
    if (!e) continue;
    const TypeCoordonnees* co =
        e->NumeroCoordonnees ? ABaseXiSco->XiCoordonnees()->TrouverArticle(e->NumeroCoordonnees)
                             : nullptr;
    // All three lists are looked at, because one may still be empty after the first establishment.
    // With no RNE for "A" and "R" for "B", the lists become ";R" and "A;B", so positions still
    // match.
    const bool LPremier = LNoms.empty() && LRNE.empty() && LCodesPostaux.empty();
    const UString s = LPremier ? UString() : UString(u";");
    LRNE += s + e->NumeroRNE;
    LNoms += s + e->Nom;
    LCodesPostaux += s + (co ? co->CodePostal : UString());
  }

  // Everything in memory first: a failure here touches no file.
  TExportMalvero LZip;
  for (const auto& f : ACollection.GetEnumerator())
    LZip.AjouterDonnee(f->GetNom(), *f->GetStream());
  TFluxCrypteExport LConteneur(SEEIE_ExportENTV1, UString(), UString(), LRNE, UString(), LNoms,
                               LCodesPostaux);
  for (const auto& d : ADestinataires) LConteneur.AjouterDestinataireExport(d);
  // The container is handed only the address of the zip's stream, so LZip has to outlive the
  // production of the document.
  LConteneur.StreamACrypte(&LZip.OutputStream());
  TMemoryStream LDocument;
  LConteneur.ProduireDansStreamXML(LDocument);

  ISystemeFichiers& s = SystemeFichiers();
  const std::string LChemin = VersUtf8(ANomFichier);
  const std::string LBak = LChemin + ".BAK";
  const size_t LBarre = LChemin.find_last_of('/');
  const std::string LDossier =
      LBarre == std::string::npos ? std::string(".") : LChemin.substr(0, LBarre);
  // In the same folder as the target, so the later renames stay within one file system; the GUID
  // keeps two exports apart.
  const std::string LTemporaire = LChemin + "." + VersUtf8(NouveauGUID().VersTexte()) + ".tmp";
  {
    // O_EXCL refuses a name that already exists instead of writing into that file, and O_NOFOLLOW
    // refuses a link.
    TDescripteurFichier f(
        s.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!f.Valide()) throw EOSError(EtapeExportFichierErreur(ANomFichier, errno));
    const auto& o = LDocument.Octets();
    // The chain stops at the first failure. The data is synced before any rename, so the target
    // name is not given to content that may not have reached the disk.
    if (!(EcrireTout(f.Get(), o.data(), o.size()) && s.Synchroniser(f.Get()) == 0 &&
          f.Fermer() == 0)) {
      // Kept at once, since closing and deleting may change errno.
      const int LErreur = errno;
      f.Fermer();
      s.Supprimer(LTemporaire);
      throw EOSError(EtapeExportFichierErreur(ANomFichier, LErreur));
    }
  }
  // The previous file becomes ".BAK", the older ".BAK" kept aside until the
  // new file is in place, so that a failure puts both back.
  const std::string LBakEcarte = LTemporaire + ".BAK";
  // The order of the undoing matters: the previous file sits under LBak and must go back to its
  // name first, or putting the older ".BAK" back would overwrite it. The flags tell which moves
  // had succeeded.
  auto Echouer = [&](int AErreur, bool ABakDeplace, bool AAncienDeplace) {
    if (AAncienDeplace) s.Renommer(LBak, LChemin);
    if (ABakDeplace) s.Renommer(LBakEcarte, LBak);
    s.Supprimer(LTemporaire);
    throw EOSError(EtapeExportFichierErreur(ANomFichier, AErreur));
  };
  // Whether a file is there; a failing look is no answer.
  auto Present = [&](const std::string& AChemin) {
    struct stat e;
    if (s.EtatLien(AChemin, &e) == 0) return true;
    // Called before the first rename, hence no move to undo.
    if (errno != ENOENT) Echouer(errno, false, false);
    return false;
  };
  const bool LAncien = Present(LChemin);
  // Without a previous file nothing will be renamed to ".BAK", so an existing one is left alone.
  const bool LAncienBak = LAncien && Present(LBak);
  if (LAncienBak && s.Renommer(LBak, LBakEcarte) != 0) Echouer(errno, false, false);
  if (LAncien && s.Renommer(LChemin, LBak) != 0) Echouer(errno, LAncienBak, false);
  if (s.Renommer(LTemporaire, LChemin) != 0) Echouer(errno, LAncienBak, LAncien);
  // Only now is the older backup given up: until the new file was in place, it was still needed to
  // go back.
  if (LAncienBak) s.Supprimer(LBakEcarte);
  if (s.SynchroniserDossier(LDossier) != 0)
    throw EOSError(EtapeExportFichierErreur(ANomFichier, errno));
}

}  // namespace tessaron
