/*
 * Exports a school base in one of three ways: a local archive, an encrypted table file for a
 * partner, or an upload to the hosting service. Exporter chooses the way from the export type, the
 * destination and whether the user started it. The table ways go through GenererTables, which
 * computes the causes of non-export just before the tables are produced. A description file beside
 * the export remembers the base and establishments last written for a target; it is read to ask
 * for confirmation before overwriting or exporting from another base. Failures caught on the way
 * end as a message and false.
 */
#include "school/tasks/ExportDBFVersSocleENT.h"

#include <sys/stat.h>

#include <algorithm>

#include "database/NetBase.h"
#include "database/OptionsCommunProduits.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvPath.h"
#include "school/archives/ConstructeurArchive.h"
#include "school/base/BaseXiSco.h"
#include "school/exchange/ExportDBF.h"
#include "school/exchange/ExportEmploiDuTempsVersENT.h"
#include "school/exchange/ExportTables.h"
#include "school/exchange/ImportExportMalvero.h"
#include "school/exchange/ParametresTachesAutoDeLApplicationSco.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/tasks/ExportEmploiDuTempsVersENT.h"
#include "school/tasks/IniBaseKiV.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

namespace {

using GR = TypeGenreRessource;

constexpr const char16_t* KCibleMalveroExport = u"MALVERO";

// A name that goes into a file name: letters and digits only.
bool NomDeFichierSurExport(UStringView ANom) {
  // An empty name is refused first, because all_of is true on an empty range. Accented letters,
  // dots and path separators are refused too, so the name cannot change the folder or the
  // extension.
  if (ANom.empty()) return false;
  return std::all_of(ANom.begin(), ANom.end(), [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  });
}

// The weeks of ADomaine that the course's relations of these kinds cover.
TypeDomaine SemainesCouvertesExport(TXiRelationCoursRessource& ARelations, uint32_t ACours,
                                    std::initializer_list<GR> AGenres, bool& AAucune) {
  // The result is the union over the relations found. AAucune separates a course with no relation
  // of these kinds from one whose relations cover no week, which the set alone cannot tell apart.
  TypeDomaine d;
  AAucune = true;
  for (GR g : AGenres)
    for (uint32_t r : ARelations.ListerRelationsDuCoursDeGenre(ACours, g)) {
      AAucune = false;
      d = d + ARelations.Article(r).DomaineRelation;
    }
  return d;
}

}  // namespace

bool EstUneAdresseHttpDeServiceWebExport(UStringView AAdresse) {
  auto Commence = [&](std::u16string_view p) {
    // The length is checked first, so the loop never reads past the end of a short address.
    if (AAdresse.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i) {
      char16_t c = AAdresse[i];
      // The address is raised to upper case but p is not, so a prefix passed here must be written
      // in capitals.
      if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
      if (c != p[i]) return false;
    }
    return true;
  };
  return Commence(u"HTTP://") || Commence(u"HTTPS://");
}

TypeInfosComplementairesMalvero InfosComplementairesExportMalVero(TBaseXiSco* ABase,
                                                                  uint32_t ACours) {
  TypeInfosComplementairesMalvero r;
  const TypeCours* c = ABase->XiCours()->TrouverArticle(ACours);
  // An unknown course yields an empty set, the same answer as a course with no cause.
  if (!c) return r;
  const TypeDomaine LDomaine = c->DomaineCours;
  TXiRelationCoursRessource& x = *ABase->XiRelationCoursRessource();
  bool LSansEleve = true, LSansProfesseur = true;
  // Pupils may come through a class, a part of a class or a group; one relation of one of these
  // kinds is enough to clear LSansEleve.
  const TypeDomaine LEleves =
      SemainesCouvertesExport(x, ACours, {GR::Classe, GR::PartieDivision, GR::Groupe}, LSansEleve);
  const TypeDomaine LProfesseurs =
      SemainesCouvertesExport(x, ACours, {GR::Professeur}, LSansProfesseur);
  // Total and partial absence exclude each other. A course on weeks 1 to 10 whose pupils cover 1
  // to 8 leaves 9 and 10, so it gets the partial cause; with no pupil relation it gets the total
  // one.
  if (LSansEleve)
    r.Inclure(ICM_NonExportableSansEleve);
  else if (!(LDomaine - LEleves).EstVide())
    r.Inclure(ICM_PartiellementNonExportableSansEleve);
  if (LSansProfesseur)
    r.Inclure(ICM_NonExportableSansProfesseur);
  else if (!(LDomaine - LProfesseurs).EstVide())
    r.Inclure(ICM_PartiellementNonExportableSansProfesseur);
  // This cause is added to those above. An unplaced course lacking pupils or teachers is not
  // exported, while one that has both is still marked as exported as a grading service.
  if (c->Etat != TypeEtatCours::Impose && c->Etat != TypeEtatCours::Pose)
    r.Inclure(LSansEleve || LSansProfesseur ? ICM_NonPlaceNonExporte
                                            : ICM_NonPlaceExporteCommeServiceNotation);
  return r;
}

TExportation::TExportation(TBaseXiSco* ABaseXiSco, TypeModeImportExport ATypeExport,
                           TypeSousModeExport ASousTypeExport)
    : FBaseXiSco(ABaseXiSco), FTypeExport(ATypeExport), FSousTypeExport(ASousTypeExport) {
  // The validity date starts at the present moment brought within the school year, so
  // ParametresAnnee must already be available on the base.
  DefinirDateValidite(MaintenantTachesPlanifiees());
  // The base's file name is known only when its transaction base is a TNetBase; descriptions,
  // archives and the comparison with the last exported base rely on it.
  if (auto* n = dynamic_cast<TNetBase*>(ABaseXiSco->BaseTrans()))
    FNomCompletBase = n->GetNomFichier();
}

void TExportation::DefinirEtablissement(int64_t ANumero) {
  FNumeroEtablissement = ANumero;
  // The filter needs a real number, an existing record and more than one establishment in the
  // base. The test against -1 comes before the conversion, which would turn it into 4294967295.
  // The number is kept even when the filter is off, so readers must look at the flag first.
  FAvecFiltreEtablissement = ANumero != -1 &&
                             FBaseXiSco->XiEtablissementBase()->ArticleExiste(uint32_t(ANumero)) &&
                             FBaseXiSco->XiEtablissementBase()->GetNumerosArticles().size() > 1;
}

void TExportation::DefinirDateValidite(TDateTime ADate) {
  const TParametresAnnee& a = *FBaseXiSco->ParametresAnnee();
  double d = ADate.Valeur;
  // A date after the year becomes its last day and one before it becomes its first day; a date
  // within the year keeps its time of day.
  d = std::min(d, a.GetDerniereDate().Valeur);
  d = std::max(d, a.GetPremiereDate().Valeur);
  FDateValiditeExportationMALVERO = d;
}

// With the filter on, the result is the chosen number alone; otherwise it is the whole list in
// ascending order, which fixes the order of the labels and of the establishments passed to the
// export.
std::vector<uint32_t> TExportation::GetEtablissementsBaseTraites() {
  if (FAvecFiltreEtablissement) return {uint32_t(FNumeroEtablissement)};
  std::vector<uint32_t> r = FBaseXiSco->XiEtablissementBase()->GetNumerosArticles();
  std::sort(r.begin(), r.end());
  return r;
}

UString TExportation::GetTitre() const {
  switch (FTypeExport) {
    case TypeModeImportExport::ExportDBase:
      return Charger(FDestinationExport == TypeDestinationExport::DE_SocleENT
                         ? RS_ExportationTitreENT
                         : RS_ExportationTitreMalvero);
    case TypeModeImportExport::ExportMalvero:
      return Charger(RS_ExportationTitreArchive);
    default:
      return {};
  }
}

bool TExportation::Exporter(bool AExportManuel, bool AAvecMessageServeurSucces) {
  // A path is needed except for an automatic export, where a hosting number is enough.
  if (FFileOrPathToExport.empty() && (FNumeroHebergement.empty() || AExportManuel)) return false;
  // Tested before the destination, so a manual export to a partner in this mode takes this route
  // whatever FDestinationExport says. The last argument tells the exporter whether the path is a
  // web address.
  if (FTypeExport == TypeModeImportExport::ExportDBase && AExportManuel &&
      TCleCryptageExport::GetModeExportPourENT(FSocleEntPartenaire) == MET_XMLV2) {
    try {
      return TExportManuelEmploiDuTempsVersENT::ExporterXmlV2(
          FBaseXiSco, FSocleEntPartenaire, FDateValiditeExportationMALVERO, FNumeroEtablissement,
          FFileOrPathToExport, EstUneAdresseHttpDeServiceWebExport(FFileOrPathToExport));
    } catch (const Exception& e) {
      MessageSimple(e.Message(), GetTitre());
      return false;
    }
  }
  // Tested before the export type, because the hosting route handles both types itself.
  if (FDestinationExport == TypeDestinationExport::DE_Distant)
    return ExporterVersHebergement(AExportManuel, AAvecMessageServeurSucces);
  if (FTypeExport == TypeModeImportExport::ExportDBase) return ExporterVersMvOuENT(AExportManuel);
  if (FTypeExport == TypeModeImportExport::ExportMalvero)
    return ExporterArchiveLocale(AExportManuel);
  return false;
}

// The file is read before it is written, so that what it holds for other targets is carried over
// when ACible is updated.
void TExportation::EcrireDescription(const UString& AIni, const UString& ACible) {
  TIniBaseKiV i;
  i.Lire(AIni);
  i.DefinirExport(ACible, FNomCompletBase, LibellesEtablissements());
  i.Ecrire(AIni);
}

bool TExportation::ExporterArchiveLocale(bool AExportManuel) {
  try {
    UString LArchive = FFileOrPathToExport, LIni;
    TypeFichiersAnnexesArchives LAnnexes = FFichiersAnnexesPossibles;
    // FFileOrPathToExport is the archive file itself in a manual export, with the description
    // placed in the same folder. In an automatic export it is a folder, the archive gets a fixed
    // name in it and the annexes are reduced to the profile file.
    if (AExportManuel) {
      LIni = TPath::Make(TPath::ExtractFilePath(LArchive), KNomIniBaseKiV);
    } else {
      LArchive = TPath::Make(FFileOrPathToExport, u"KIV_MALVERO.zip");
      LIni = TPath::Make(FFileOrPathToExport, KNomIniBaseKiV);
      LAnnexes = {FAA_FichierProfils};
    }
    const bool LOui = ConfirmerEcrasement(AExportManuel, LArchive, KCibleMalveroExport, LIni);
    // Built under another name and renamed over the archive: a failure
    // leaves the former archive whole.
    if (LOui)
      TConstructeurArchiveBaseComplete(FBaseXiSco, LAnnexes, FNomCompletBase)
          .LancerConstruction(LArchive);
    EcrireDescription(LIni, KCibleMalveroExport);
    return LOui;
  } catch (const std::exception& e) {
    // The project's own exceptions carry a UString message; others give bytes that are converted
    // from UTF-8.
    const auto* x = dynamic_cast<const Exception*>(&e);
    MessageSimple(x ? x->Message() : DepuisUtf8(e.what()), Charger(RS_ExportationErreur));
    return false;
  }
}

// A manual export uses the number held by this object. An automatic one reads it from the filtered
// establishment, or from the main one without a filter; a missing record gives an empty string.
UString TExportation::NumeroHebergementExporte(bool AExportManuel) {
  if (AExportManuel) return UString(Rogner(FNumeroHebergement));
  TXiEtablissementBase& x = *FBaseXiSco->XiEtablissementBase();
  const uint32_t n = FAvecFiltreEtablissement ? uint32_t(FNumeroEtablissement)
                                              : x.GetNumeroEtablissementPrincipal();
  const TypeEtablissementBase* eb = x.TrouverArticle(n);
  return eb ? UString(Rogner(eb->NumeroHebergement)) : UString();
}

bool TExportation::ExporterVersHebergement(bool AExportManuel, bool AAvecMessageServeurSucces) {
  UString LAdresse = FAdresseServiceWeb;
  // The address set on this object wins over the common option.
  if (LAdresse.empty()) LAdresse = OptionsCommunProduits().UrlExportAutoHebergement;
  TExportDBF t(LAdresse);
  const TypeIdentiteInstallation LIdentite = LireIdentiteInstallation();
  // The two parts are joined by a dollar sign: client 12 and hosting number 34 give 12$34.
  t.UserName = LIdentite.NumeroClient + u"$" + NumeroHebergementExporte(AExportManuel);
  if (LIdentite.Disponible)
    t.Password =
        DepuisUtf8(std::to_string(LIdentite.Numero1) + "$" + std::to_string(LIdentite.Numero2));
  // The transport must know the working base before it is asked whether the last export concerned
  // it.
  t.CheminCompletBaseDeTravail = FNomCompletBase;
  t.NomFichier = LIdentite.NumeroClient + u".zip";
  UString LDossier;
  if (IPtr<IInformationApplication> a = GetInformationApplication())
    LDossier = a->GetRepertoireDonnees();
  // Reached with an empty folder both when no application information exists and when it names no
  // data folder.
  if (LDossier.empty()) LDossier = TPath::RepertoireTemporaire();
  const UString LIni = TPath::Make(LDossier, KNomIniBaseKiV);
  try {
    bool LActif = false;
    UString LRaison;
    // An inner block of its own, so that a refusal during the check can be joined to the
    // diagnostic instead of ending in the general handlers below.
    try {
      // The server is tried before a question is asked or an archive is built.
      LActif = t.ServeurActif();
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      // An address refused before anything left says why after the
      // diagnostic.
      LRaison = u"\r\n" + e.Message();
    }
    if (!LActif) {
      MessageSimple(t.ConstruitMessageIntelligible(nullptr) + LRaison, GetTitre());
      return false;
    }
    // The question is asked when the transport reports that its last export came from another
    // base; an answer other than yes cancels before data is built or sent.
    if (!t.LExportConcerneLaBaseCourante() &&
        QuestionSimple(
            Format(RS_ExportationAutreBase, {t.CheminCompletBaseLastExport, FNomCompletBase}),
            Charger(RS_ExportationAttention)) != IDYES) {
      MessageSimple(Charger(RS_ExportationHebergementAnnule), GetTitre());
      return false;
    }
    const bool LEnvoye = EnvoyerVersHebergement(t, LIni, AExportManuel);
    if (LEnvoye) {
      const UString m = t.ConstruitMessageIntelligible(nullptr);
      // With status 1 the message is shown only on request, which lets an automatic export succeed
      // quietly; another status is shown in either case.
      if (t.CodeStatut != 1 || AAvecMessageServeurSucces) MessageSimple(m, GetTitre());
    }
    return LEnvoye;
  } catch (const Exception& e) {
    // The transport words the message from the exception and its own state; an exception of
    // another family has only its own text.
    MessageSimple(t.ConstruitMessageIntelligible(&e), GetTitre());
    return false;
  } catch (const std::exception& e) {
    MessageSimple(DepuisUtf8(e.what()), GetTitre());
    return false;
  }
}

// Sends either a complete archive built in memory or a zip of the generated tables. In both cases
// the file count is set on the transport before the upload, and the description is written after
// it succeeds.
bool TExportation::EnvoyerVersHebergement(TExportDBF& ATransport, const UString& AIni,
                                          bool AExportManuel) {
  if (FTypeExport == TypeModeImportExport::ExportMalvero) {
    TConstructeurArchiveBaseComplete c(FBaseXiSco, {FAA_FichierProfils}, FNomCompletBase);
    TMemoryStream LArchive;
    c.LancerConstruction(&LArchive, UString());
    ATransport.NbFichiersZippes = c.NombreFichiersArchives();
    // The description after the upload: it never names one that failed.
    if (!ATransport.EnvoiFlux(LArchive)) return false;
    EcrireDescription(AIni, KCibleMalveroExport);
    return true;
  }
  IPtr<ICollectionFluxImportExport> LFlux;
  // True from GenererTables is not enough: a null or empty collection also counts as nothing to
  // send, and no description is written.
  if (!GenererTables(LFlux, MET_DBF, AExportManuel, KCibleMalveroExport, AIni) || !LFlux ||
      LFlux->GetNombre() == 0)
    return false;
  TExportZip z;
  // Entries keep the names given by the collection, and the count announced below is the number of
  // streams added here.
  for (const IPtr<IFluxImportExport>& f : LFlux->GetEnumerator())
    z.AjouterDonnee(f->GetNom(), *f->GetStream());
  ATransport.NbFichiersZippes = LFlux->GetNombre();
  if (!ATransport.EnvoiFlux(z.OutputStream())) return false;
  EcrireDescription(AIni, KCibleMalveroExport);
  return true;
}

std::vector<UString> TExportation::LibellesEtablissements() {
  std::vector<UString> r;
  // One label is pushed per number, empty when a record is missing, so that positions stay aligned
  // with GetEtablissementsBaseTraites.
  for (uint32_t n : GetEtablissementsBaseTraites()) {
    const TypeEtablissementBase* eb = FBaseXiSco->XiEtablissementBase()->TrouverArticle(n);
    // Two steps are needed: the base record gives the number of the establishment record, and that
    // one holds the name.
    const TypeEtablissement* e =
        eb ? FBaseXiSco->XiEtablissement()->TrouverArticle(eb->NumeroEtablissement) : nullptr;
    r.push_back(e ? UString(Rogner(e->Nom)) : UString());
  }
  return r;
}

bool TExportation::ConfirmerEcrasement(bool AExportManuel, const UString& AFichier,
                                       const UString& ACible, const UString& AIni) {
  struct stat LEtat {};
  // An automatic export, or a file that does not exist yet, needs no confirmation. A zero result
  // from EtatChemin means that the path was found.
  if (!AExportManuel || SystemeFichiers().EtatChemin(VersUtf8(AFichier), &LEtat) != 0) return true;
  TIniBaseKiV i;
  i.Lire(AIni);
  // Only establishments that would disappear matter. If the description lists A and B and the
  // export now holds B and C, A is lost and the user is asked; if it now holds A, B and C, nothing
  // is lost and the file is replaced without a question.
  const std::vector<UString> LMaintenant = LibellesEtablissements();
  std::vector<UString> LPerdus;
  for (const UString& l : i.Etablissements(ACible)) {
    const UString t(Rogner(l));
    // Both sides are trimmed before the comparison, so padding does not make a label look lost.
    // Empty labels are ignored.
    if (!t.empty() && std::find(LMaintenant.begin(), LMaintenant.end(), t) == LMaintenant.end())
      LPerdus.push_back(t);
  }
  if (LPerdus.empty()) return true;
  const bool LUn = LPerdus.size() == 1;
  UString m = LUn ? u"L'établissement :\r\n" : u"Les établissements :\r\n";
  for (const UString& l : LPerdus) m += u"- " + l + u"\r\n";
  m += LUn ? u"était exporté dans le fichier existant.\r\n"
           : u"étaient exportés dans ce fichier existant.\r\n";
  m += u"\r\nConfirmez-vous l'écrasement du fichier d'export ?";
  return QuestionSimple(m, Charger(RS_ExportationTitreEcrasement)) == IDYES;
}

void TExportation::CalculerCauses() {
  // Cleared first, so that a second export with the same object does not keep causes for courses
  // that have since changed.
  FCausesNonExportationCours.clear();
  TXiCours& x = *FBaseXiSco->XiCours();
  constexpr uint16_t KMasqueNonExporte = 0x16D;
  for (uint32_t n : x.GetNumerosArticles()) {
    const TypeCours* c = x.TrouverArticle(n);
    // Child courses are skipped because they receive their parent's causes below. Courses already
    // marked as not exported are left out as well.
    if (!c || c->StatutCours != TypeStatutCours::EnseignementNormal ||
        c->Parente == TypeParenteCours::CoursFils || c->StatusExportationMalVero == SMv_NonExporte)
      continue;
    const bool LPere = c->Parente == TypeParenteCours::CoursPere;
    const TypeInfosComplementairesMalvero LCauses =
        InfosComplementairesExportMalVero(FBaseXiSco, n);
    TypeInfosComplementairesMalvero LEntree;
    for (int b = 0; b <= int(ICM_NonExportableCoEnseignement); ++b)
      if ((KMasqueNonExporte >> b) & 1 && LCauses.Contient(TypeInfoComplementaireMalvero(b)))
        LEntree.Inclure(TypeInfoComplementaireMalvero(b));
    // The grading-service cause is recorded on its own, when no cause from the mask was kept.
    if (LEntree.EstVide() && LCauses.Contient(ICM_NonPlaceExporteCommeServiceNotation))
      LEntree.Inclure(ICM_NonPlaceExporteCommeServiceNotation);
    if (LEntree.EstVide()) continue;
    FCausesNonExportationCours[n] = LEntree;
    // The children get the same set as the parent, which is why they need no computation of their
    // own.
    if (LPere)
      for (uint32_t f : x.ListerCoursFils(n)) FCausesNonExportationCours[f] = LEntree;
  }
}

bool TExportation::ConfirmerAutreBase(bool AExportManuel, const UString& ACible,
                                      const UString& AIni) {
  // The question concerns an automatic export with no active network server, and only while the
  // automatic export is switched on in the base's settings.
  if (AExportManuel || FServeurReseauActif) return true;
  TParametresTachesAutoDeLApplicationSco* p =
      TParametresTachesAutoDeLApplicationSco::DeLaBase(FBaseXiSco);
  if (!p || !p->GetParametresExportAutoMalVero().Activer) return true;
  TIniBaseKiV i;
  i.Lire(AIni);
  const UString LAncienne =
      i.Valeur(TIniBaseKiV::Section(ACible), u"NomCompletBase", KAucuneInfoIniBaseKiV);
  // A description with no base for this target, or one naming the current base, leaves nothing to
  // confirm.
  if (LAncienne == KAucuneInfoIniBaseKiV || LAncienne == FNomCompletBase) return true;
  if (QuestionSimple(Format(RS_ExportationAutreBase, {LAncienne, FNomCompletBase}),
                     Charger(RS_ExportationAttention)) == IDYES)
    return true;
  // Declined: the automatic export is switched off for this base.
  TypeExportAutoMalVero m = p->GetParametresExportAutoMalVero();
  // The change is made on a copy and takes effect through the setter; later automatic exports then
  // skip this question at the Activer test.
  m.Activer = false;
  p->SetParametresExportAutoMalVero(m);
  return false;
}

bool TExportation::GenererTables(IPtr<ICollectionFluxImportExport>& AFlux,
                                 TypeModeExportTables AMode, bool AExportManuel,
                                 const UString& ACible, const UString& AIni) {
  // Reset before the first return, so a refusal never leaves the caller with an earlier
  // collection.
  AFlux = nullptr;
  // A declined generation produces nothing and says so.
  if (!ConfirmerAutreBase(AExportManuel, ACible, AIni)) return false;
  // Must run before ExporterTables, which receives the map filled here.
  CalculerCauses();
  // 0 goes with a filter that is off; the flag passed beside it tells the two cases apart.
  const uint32_t LEtablissement = FAvecFiltreEtablissement ? uint32_t(FNumeroEtablissement) : 0;
  ExporterTables(FBaseXiSco, FAvecFiltreEtablissement, LEtablissement, AFlux,
                 FCausesNonExportationCours, FSocleEntPartenaire, AMode == MET_DBF ? 0 : 1,
                 FDateValiditeExportationMALVERO.Valeur);
  return true;
}

bool TExportation::ExporterVersMvOuENT(bool AExportManuel) {
  try {
    const UString LIni = TPath::Make(FFileOrPathToExport, KNomIniBaseKiV);
    // The first recipient is mandatory and fills position 0; the target's own recipient, if it has
    // a key, is appended after it.
    std::vector<TypeInfosDestinataireExport> LDestinataires(1);
    if (!TCleCryptageExport::GetInfosDestinataireExport(TSEP_CORVA, LDestinataires[0]))
      throw Exception(Format(RS_ExportationCleAbsente, {UString(u"CORVALIS")}));
    UString LCible;
    TypeModeExportTables LMode;
    // A partner without a key stops the export with an exception, whereas the other destination
    // falls back to a fixed name and the DBF mode, leaving a single recipient.
    if (FDestinationExport == TypeDestinationExport::DE_SocleENT) {
      TypeInfosDestinataireExport d;
      if (!TCleCryptageExport::GetInfosDestinataireExport(FSocleEntPartenaire, d))
        throw Exception(Format(RS_ExportationCleAbsente,
                               {TCleCryptageExport::GetNomPartenaireENT(FSocleEntPartenaire)}));
      LDestinataires.push_back(d);
      LCible = d.Nom;
      UString m;
      // The partner's conditions are checked against the establishments really treated, before
      // tables are generated.
      if (!TExportEmploiDuTempsVersENT::ExportENTPossible(FBaseXiSco, FSocleEntPartenaire, m, true,
                                                          GetEtablissementsBaseTraites()))
        return false;
      LMode = TCleCryptageExport::GetModeExportPourENT(FSocleEntPartenaire);
    } else {
      TypeInfosDestinataireExport d;
      if (TCleCryptageExport::GetInfosDestinataireExport(TSEP_MALVERO, d)) {
        LDestinataires.push_back(d);
        LCible = d.Nom;
        LMode = TCleCryptageExport::GetModeExportPourENT(TSEP_MALVERO);
      } else {
        LCible = KCibleMalveroExport;
        LMode = MET_DBF;
      }
    }
    // The name can come from the recipient's data and becomes part of the path below, so it is
    // checked before the path is built. A target ABC gives KIV_ABC.xml.
    if (!NomDeFichierSurExport(LCible))
      throw Exception(Format(RS_ExportationNomInvalide, {LCible}));
    const UString LFichier = TPath::Make(FFileOrPathToExport, u"KIV_" + LCible + u".xml");
    // Asked before the generation, so a refusal costs no computation and leaves both the export
    // file and its description as they were.
    if (!ConfirmerEcrasement(AExportManuel, LFichier, LCible, LIni)) return false;
    IPtr<ICollectionFluxImportExport> LFlux;
    // The second confirmation, about the exported base, happens inside this call. A refusal there
    // and an empty result both end the export before the file is touched.
    if (!GenererTables(LFlux, LMode, AExportManuel, LCible, LIni) || !LFlux ||
        LFlux->GetNombre() == 0)
      return false;
    // The export file first: a description never names an export that
    // failed.
    ProduireFichierExport(FBaseXiSco, *LFlux, LFichier, LDestinataires,
                          GetEtablissementsBaseTraites());
    EcrireDescription(LIni, LCible);
    return true;
  } catch (const std::exception& e) {
    const auto* x = dynamic_cast<const Exception*>(&e);
    MessageSimple(x ? x->Message() : DepuisUtf8(e.what()), GetTitre());
    return false;
  }
}

}  // namespace tessaron
