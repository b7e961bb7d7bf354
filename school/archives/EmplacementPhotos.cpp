/*
 * Archives, describes and restores the photos of teachers, pupils and staff. Initialiser clears a
 * flag per kind, AjouterALArchive sets it once a photo of that kind has gone in, and
 * AjouterAuDescriptif writes only the kinds whose flag is set, so they must run in that order.
 * FNommees chooses between copying the folders as they lie and writing one file per person under
 * that person's name, reduced when too large. On the restoring side, the walk of the base class
 * calls the node methods here, which supply the photo mask and the renaming of the first layout,
 * and TerminerParcours may then convert the photos. A location in named mode restores nothing.
 */
#include "school/archives/EmplacementPhotos.h"

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/ConversionImage.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/archives/CompresseurArchive.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ConvertisseurPhotos.h"
#include "school/base/EntetesBaseSco.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

namespace {

// Every loop over the kinds uses this list, so it fixes the order in the archive and in the
// descriptor. Its values also index FDetailRessources.
constexpr TypeGenreIndividu KGenresPhotos[] = {GI_Professeur, GI_Eleve, GI_Personnel};

UString AntiObliquesPhotos(UString ATexte) {
  for (char16_t& c : ATexte)
    if (c == u'/') c = u'\\';
  return ATexte;
}

bool EgauxSansCassePhotos(const UString& a, const UString& b) {
  return MinusculesLocale(a) == MinusculesLocale(b);
}

// The "Photos" element above (or at) ANoeud.
TNoeudXML ElementPhotos(const TNoeudXML& ANoeud) {
  // Climbs through the parents and stops at the first node that is not an element, such as the
  // document itself. An empty node means that no "Photos" element was met.
  for (TNoeudXML n = ANoeud; n && n.TypeNoeud() == ELEMENT_NODE; n = n.Parent())
    if (n.Nom() == u"Photos") return n;
  return {};
}

// The first layout is known by the missing "Version" attribute. A node outside any "Photos"
// element gives false, so nothing is renamed for it.
bool PremiereDispositionPhotos(const TNoeudXML& ANoeud) {
  const TNoeudXML p = ElementPhotos(ANoeud);
  return p && !p.AAttribut(u"Version");
}

// The photo row that a person of kind AGenre names; 0 when none.
uint32_t PhotoDeLaPersonne(TBaseXiSco* ABase, TypeGenreIndividu AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case GI_Professeur:
      return ABase->XiProfesseur()->Article(ANumero).NumeroFichierExternePhoto;
    case GI_Eleve:
      return ABase->XiEleve()->Article(ANumero).NumeroFichierExternePhoto;
    case GI_Personnel:
      return ABase->XiPersonnel()->Article(ANumero).NumeroFichierExternePhoto;
    default:
      return 0;
  }
}

// Returns a copy of the numbers, so the caller's loop does not depend on ranks. Ranks run from 1
// to NbArticles inclusive; an absent table or another kind gives an empty list.
std::vector<uint32_t> PersonnesDuGenre(TBaseXiSco* ABase, TypeGenreIndividu AGenre) {
  const TXiClientServeur_* x = nullptr;
  switch (AGenre) {
    case GI_Professeur:
      x = ABase->XiProfesseur();
      break;
    case GI_Eleve:
      x = ABase->XiEleve();
      break;
    case GI_Personnel:
      x = ABase->XiPersonnel();
      break;
    default:
      return {};
  }
  std::vector<uint32_t> r;
  for (int32_t i = 1; x && i <= x->NbArticles(); ++i) r.push_back(x->NumeroDeRang(i));
  return r;
}

}  // namespace

// Two modes share "Prenom;Nom", so the text does not give back every mode: MFP_Que1erPrenomPuisNom
// is read back as MFP_PrenomsPuisNom.
UString TexteNomenclaturePhotos(TypeModeNomFichierPhoto AMode) {
  switch (AMode) {
    case MFP_NumeroNational:
      return u"NumeroNational";
    case MFP_NomPuisPrenoms:
      return Format(u"%s;%s", {UString(u"Nom"), UString(u"Prenom")});
    case MFP_PrenomsPuisNom:
    case MFP_Que1erPrenomPuisNom:
      return Format(u"%s;%s", {UString(u"Prenom"), UString(u"Nom")});
    default:
      return {};
  }
}

// An empty or unknown text falls back on MFP_NomPuisPrenoms, which is also the default in
// TypeResultatsMiseTags.
TypeModeNomFichierPhoto ModeNomenclaturePhotos(const UString& ATexte) {
  if (EgauxSansCassePhotos(ATexte, u"NumeroNational")) return MFP_NumeroNational;
  if (EgauxSansCassePhotos(ATexte, u"Prenom;Nom")) return MFP_PrenomsPuisNom;
  return MFP_NomPuisPrenoms;
}

UString NomFichierPhotoSur(const UString& ANom) {
  UString r = ANom;
  // Starts true so that an empty name, which never enters the loop, is refused like "..".
  bool LQueDesPoints = true;
  for (char16_t& c : r) {
    if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\' || c == u':' || c == 0x2028 || c == 0x2029)
      c = u'_';
    // Tested after the replacement: "/" has become "_" and is kept, "../x.jpg" becomes ".._x.jpg",
    // while ".." stays all dots and is refused.
    if (c != u'.') LQueDesPoints = false;
  }
  if (LQueDesPoints) return {};
  return r;
}

// The array has a slot for other kinds too. Their element name stays empty, which MettreTagsNoeud
// takes as nothing to tag.
TEmplacementAArchiver_Photos::TEmplacementAArchiver_Photos() {
  FDetailRessources[GI_Professeur].NoeudRessource = u"Professeur";
  FDetailRessources[GI_Eleve].NoeudRessource = u"Eleve";
  FDetailRessources[GI_Personnel].NoeudRessource = u"Personnel";
}

std::unique_ptr<TEmplacementAArchiver_Photos> TEmplacementAArchiver_Photos::Create(
    uint32_t AIdentificateurBase) {
  // The constructor is private, so std::make_unique cannot reach it; the same holds for the two
  // other creators.
  std::unique_ptr<TEmplacementAArchiver_Photos> r(new TEmplacementAArchiver_Photos());
  r->FIdentificateurBase = AIdentificateurBase;
  return r;
}

std::unique_ptr<TEmplacementAArchiver_Photos> TEmplacementAArchiver_Photos::CreateForExtraction() {
  std::unique_ptr<TEmplacementAArchiver_Photos> r(new TEmplacementAArchiver_Photos());
  r->SetDestinationExtraction(
      TConfigurationFichierExterneSCO::RepertoireRacinePrincipal(GFEX_Photo));
  return r;
}

// No destination is set, because a tagging pass ends before anything is extracted.
std::unique_ptr<TEmplacementAArchiver_Photos> TEmplacementAArchiver_Photos::CreateForMiseTags(
    TypeGenreIndividu AGenreRessource) {
  std::unique_ptr<TEmplacementAArchiver_Photos> r(new TEmplacementAArchiver_Photos());
  r->FGenreRessourceTag = AGenreRessource;
  return r;
}

// The same relative path serves to find the folder, to name the entries and, with backslashes, as
// "Emplacement" in the descriptor. Changing one use alone would leave the entries out of reach of
// the restoring masks.
UString TEmplacementAArchiver_Photos::DossierGenre(TypeGenreIndividu AGenre) const {
  return TPath::Make(
      TConfigurationFichierExterneSCO::SousRepertoire(GFEX_Photo, FIdentificateurBase),
      DossierPhotosGenre(AGenre));
}

void TEmplacementAArchiver_Photos::Initialiser(TCompresseurAbZipper&) {
  // A location can serve several constructions, so a flag left from the previous one would
  // describe photos that are not in this archive.
  for (TypeDetailRessource& d : FDetailRessources) d.PhotosDansArchive = false;
}

void TEmplacementAArchiver_Photos::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  for (TypeGenreIndividu g : KGenresPhotos) {
    if (FNommees)
      AjouterNommees(ACompresseur, g);
    else
      AjouterTellesQuelles(ACompresseur, g);
  }
}

void TEmplacementAArchiver_Photos::AjouterTellesQuelles(TCompresseurAbZipper& ACompresseur,
                                                        TypeGenreIndividu AGenre) {
  const UString LRacine = TConfigurationFichierExterneSCO::RepertoireRacinePrincipal(GFEX_Photo);
  // A missing root or folder is no error: the flag stays false and the kind gets no element.
  if (LRacine.empty() || !TDirectory::Exists(TPath::Make(LRacine, DossierGenre(AGenre)))) return;
  // Set before the call below, whose folder is relative to this root.
  ACompresseur.SetBaseDirectory(LRacine);
  FDetailRessources[AGenre].PhotosDansArchive =
      ACompresseur.AjouterFichiersAvecFiltre(DossierGenre(AGenre) + u"/", u"*.jpg", true, {}) > 0;
}

void TEmplacementAArchiver_Photos::AjouterNommees(TCompresseurAbZipper& ACompresseur,
                                                  TypeGenreIndividu AGenre) {
  TypeDetailRessource& d = FDetailRessources[AGenre];
  // The mode written here must stay the one passed to NomFichierPhoto below, since a reader relies
  // on this text to split the file names.
  d.Nomenclature = TexteNomenclaturePhotos(MFP_NomPuisPrenoms);
  const UString LRacine = TConfigurationFichierExterneSCO::RepertoireRacinePrincipal(GFEX_Photo);
  // Without the base, the root or the table of external files no name or path can be found, so the
  // kind is left empty.
  if (!FBaseXiSco || LRacine.empty() || !FBaseXiSco->XiFichierExterne()) return;
  ACompresseur.SetBaseDirectory(LRacine);
  for (uint32_t n : PersonnesDuGenre(FBaseXiSco, AGenre)) {
    // The try is inside the loop, so one unreadable photo costs only itself and the following
    // people are still handled.
    try {
      const uint32_t LPhoto = PhotoDeLaPersonne(FBaseXiSco, AGenre, n);
      if (LPhoto == 0) continue;
      const UString LFichier = FBaseXiSco->XiFichierExterne()->GetCheminComplet(LPhoto);
      if (LFichier.empty() || !TFile::Exists(LFichier)) continue;
      // A name built from people's names becomes one file name of the
      // kind's folder, never a path.
      const UString LNom = NomFichierPhotoSur(
          MinusculesLocale(NomFichierPhoto(FBaseXiSco, AGenre, n, u".", MFP_NomPuisPrenoms)));
      if (LNom.empty()) continue;
      const UString LEntree =
          TPath::CheminVerifie(TPath::Make(LRacine, DossierGenre(AGenre)), LNom);
      // Only ever set to true: one photo is enough for the kind to be described, and a later
      // failure does not undo it.
      if (AjouterPhotoNommee(ACompresseur, LFichier, LEntree)) d.PhotosDansArchive = true;
    } catch (const std::exception&) {
      // That photo is left out.
    }
  }
}

bool TEmplacementAArchiver_Photos::AjouterPhotoNommee(TCompresseurAbZipper& ACompresseur,
                                                      const UString& AFichier,
                                                      const UString& AEntree) {
  TFileStream LFlux(TPath::VersNatif(AFichier), fmOpenRead);
  // The limit is inclusive: 40960 bytes go in unchanged, 40961 are decoded and reduced.
  if (LFlux.GetSize() <= CTailleMaxPhotoNommee)
    return ACompresseur.AjouterFichier(AEntree, true, AFichier);
  int64_t LTaille = 0;
  std::unique_ptr<TPhotoJPEG> LPhoto = ChargerPhotoEnJPEG(LFlux, u".jpg", LTaille, 90);
  // A photo that cannot be decoded or brought under the limits gives false, and the caller then
  // neither counts nor describes it.
  if (!LPhoto || !ReduirePhotoJPEG(*LPhoto, CHauteurMaxPhotoNommee, CLargeurMaxPhotoNommee, LTaille,
                                   CTailleMaxPhotoNommee))
    return false;
  TMemoryStream LReduite(LPhoto->Octets);
  return ACompresseur.AjouterFichierDepuisStream(AEntree, LReduite, true);
}

void TEmplacementAArchiver_Photos::AjouterAuDescriptif(TElementDescriptif& AParent) {
  bool LAucune = true;
  for (TypeGenreIndividu g : KGenresPhotos)
    LAucune = LAucune && !FDetailRessources[g].PhotosDansArchive;
  // Without a "Photos" element, ExecuteExtraction later finds nothing for this location and
  // returns at once.
  if (LAucune) return;
  TElementDescriptif& e = AParent.AjouterElement(GetNomNoeud());
  // The presence of this attribute marks the current layout: it turns off both the "PERSONNEL"
  // renaming and the conversion in TerminerParcours.
  e.SetAttribut(u"Version", u"2");
  // Must match the delimiter given to NomFichierPhoto in AjouterNommees. MettreTagsNoeud reads it
  // back from this element.
  if (FNommees) e.SetAttribut(u"Delimiteur", u".");
  for (TypeGenreIndividu g : KGenresPhotos) {
    const TypeDetailRessource& d = FDetailRessources[g];
    if (!d.PhotosDansArchive) continue;
    TElementDescriptif& f = e.AjouterElement(d.NoeudRessource);
    f.SetAttribut(u"Emplacement", AntiObliquesPhotos(DossierGenre(g)));
    if (FNommees) f.SetAttribut(u"Nomenclature", d.Nomenclature);
  }
}

// Replaces the two masks of the base class: only JPEG files, with no mask for a subfolder.
std::vector<UString> TEmplacementAArchiver_Photos::Masques(const TNoeudXML&,
                                                           const UString& AEmplacement) const {
  return {AEmplacement + u"\\*.jpg"};
}

void TEmplacementAArchiver_Photos::PartiesRenommage(const TNoeudXML& ANoeud,
                                                    const UString& AEmplacement, UString& AAncien,
                                                    UString& ANouveau) const {
  AAncien.clear();
  ANouveau.clear();
  if (!PremiereDispositionPhotos(ANoeud)) return;
  // The first layout's staff folder, as a whole folder name only.
  const UString LEmplacement = MinusculesLocale(AntiObliquesPhotos(AEmplacement)) + u"\\";
  if (LEmplacement.find(u"\\personnel\\") == UString::npos) return;
  AAncien = u"\\PERSONNEL\\";
  ANouveau = u"\\" + DossierPhotosGenre(GI_Personnel) + u"\\";
}

void TEmplacementAArchiver_Photos::ExtraireNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                                                 const UString& AEmplacement) {
  if (FNommees) return;
  TEmplacementAArchiver::ExtraireNoeud(AUnZipper, ANoeud, AEmplacement);
}

void TEmplacementAArchiver_Photos::SimulerExtractionNoeud(TCvAbUnZipper& AUnZipper,
                                                          const TNoeudXML& ANoeud,
                                                          const UString& AEmplacement) {
  // Same test as in ExtraireNoeud, so a simulation does not announce files that the extraction
  // would skip.
  if (FNommees) return;
  TEmplacementAArchiver::SimulerExtractionNoeud(AUnZipper, ANoeud, AEmplacement);
}

void TEmplacementAArchiver_Photos::MettreTagsNoeud(TCvAbUnZipper& AUnZipper,
                                                   const TNoeudXML& ANoeud,
                                                   const UString& AEmplacement) {
  const UString& LNoeud = FDetailRessources[FGenreRessourceTag].NoeudRessource;
  // Only the element of the chosen kind goes further. The tags are cleared for each node handled,
  // so letting the other kinds through would lose those wanted.
  if (LNoeud.empty() || !EgauxSansCassePhotos(ANoeud.Nom(), LNoeud)) return;
  TEmplacementAArchiver::MettreTagsNoeud(AUnZipper, ANoeud, AEmplacement);
  // Read from the element of the kind, while the delimiter below sits on "Photos". When either
  // attribute is absent, the earlier value stays.
  if (ANoeud.AAttribut(u"Nomenclature"))
    FResultatsMiseTags.Nomenclature = ModeNomenclaturePhotos(ANoeud.Attribut(u"Nomenclature"));
  const TNoeudXML p = ElementPhotos(ANoeud);
  if (p && p.AAttribut(u"Delimiteur"))
    FResultatsMiseTags.DelimiteurFichier = p.Attribut(u"Delimiteur");
}

void TEmplacementAArchiver_Photos::TerminerParcours(TypeParcoursExtraction AType,
                                                    const TNoeudXML& AElement) {
  // Runs once all the nodes have been handled. The conversion needs a real extraction, the
  // request, a loaded base and an archive of the first layout; a "Version" attribute means there
  // is nothing to convert.
  if (AType != TPE_PourExtraction || !FConversionFichierExterne || !FBaseXiSco ||
      AElement.AAttribut(u"Version"))
    return;
  IPtr<IErreur> LErreur;
  Nouveau<TConvertisseurPhotosAvant22_0_0>(FBaseXiSco)->Convertir(LErreur);
}

}  // namespace tessaron
