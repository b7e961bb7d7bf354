// The display queries of resources.
#include "school/queries/timetable/RequetesVisuRessource.h"

#include <algorithm>
#include <vector>

#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {

UString EntreChevronsVisu(UStringView ANom) {
  return Format(RS_NomEntreChevrons, {ANom});
}

// The names joined by the separator: a name replaces the text while it is
// still empty.
void AjouterNomVisu(UString& ATexte, UStringView ANom, UStringView ASeparateur) {
  // Emptiness of the text, not the position in the list, decides on the separator. With ", " the
  // names "", "6A", "6B" give "6A, 6B", but "6A", "", "6B" give "6A, , 6B".
  if (ATexte.empty()) {
    ATexte = UString(ANom);
    return;
  }
  ATexte += ASeparateur;
  ATexte += ANom;
}

// Turns the index of the last class, included, into a prefix of the array. Out of five classes, 2
// keeps three, 9 keeps all five and -1 keeps none.
std::span<const uint32_t> JusquAVisu(std::span<const uint32_t> AClasses, int32_t ADernier) {
  // Must come before the cast: a negative index such as -2 would become a huge size_t and keep the
  // whole array.
  if (ADernier < 0) return {};
  // The 1 is added after the cast, so the largest int32_t index does not overflow. The minimum
  // keeps first() within the span, which it requires.
  return AClasses.first(std::min<size_t>(AClasses.size(), size_t(ADernier) + 1));
}

}  // namespace

// --- TRequetesVisuClasse

void TRequetesVisuClasse::GetNomClasse(uint32_t AClasse, UString& ATexte) {
  ATexte.clear();
  if (!FClasses) return;
  if (const TypeClasse* c = FClasses->TrouverArticle(AClasse)) ATexte = c->Nom;
}

void TRequetesVisuClasse::GetJoursEcourtes(uint32_t AClasse, UString& ATexte) {
  ATexte.clear();
  // The class is checked before its constraints are asked for, so an unknown number gives an empty
  // text.
  if (!FContraintes || !FClasses || !FClasses->ArticleExiste(AClasse)) return;
  TypeContraintesRessource c;
  FContraintes->ContraintesDeRessource(TypeGenreRessource::Classe, AClasse, c);
  // FLibellesHoraires and FGrille are passed on as they are, without a test here.
  ATexte = TexteJoursEcourtes(c, true, FLibellesHoraires, FGrille);
}

// --- TRequetesVisuRessource

void TRequetesVisuRessource::LibelleGenreRessource(TypeGenreRessource AGenre, UString& ATexte) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      ATexte = Charger(RS_GenreRessourceProfesseur);
      return;
    case TypeGenreRessource::Groupe:
      ATexte = Charger(RS_GenreRessourceGroupe);
      return;
    case TypeGenreRessource::Classe:
      ATexte = Charger(RS_GenreRessourceClasse);
      return;
    case TypeGenreRessource::PartieDivision:
      ATexte = Charger(RS_GenreRessourcePartie);
      return;
    case TypeGenreRessource::Salle:
      ATexte = Charger(RS_GenreRessourceSalle);
      return;
  }
  ATexte = Charger(RS_GenreRessourceInconnu);
}

void TRequetesVisuRessource::GetNomClasse(uint32_t AClasse, UString& ATexte) {
  ATexte.clear();
  if (!FClasses) return;
  if (const TypeClasse* c = FClasses->TrouverArticle(AClasse)) ATexte = c->Nom;
}

// Follows class, then NumeroNiveau, then level. A break at either step leaves the text empty.
void TRequetesVisuRessource::GetLibelleNiveauDeClasse(uint32_t AClasse, UString& ATexte) {
  ATexte.clear();
  if (!FClasses || !FNiveaux) return;
  const TypeClasse* c = FClasses->TrouverArticle(AClasse);
  if (!c) return;
  if (const TypeNiveau* n = FNiveaux->TrouverArticle(c->NumeroNiveau)) ATexte = n->Libelle;
}

// Unknown classes are not filtered out: they count as empty names and can leave a separator with
// nothing beside it. NomsDeClassesTries drops them instead.
void TRequetesVisuRessource::NomsDeClasses(std::span<const uint32_t> AClasses, int32_t ADernier,
                                           UStringView ASeparateur, UString& ATexte) {
  ATexte.clear();
  // One buffer serves the whole loop. GetNomClasse empties it on each call, so an unknown class
  // does not repeat the previous name.
  UString LNom;
  for (uint32_t c : JusquAVisu(AClasses, ADernier)) {
    GetNomClasse(c, LNom);
    AjouterNomVisu(ATexte, LNom, ASeparateur);
  }
}

void TRequetesVisuRessource::NomsDeClassesTries(std::span<const uint32_t> AClasses,
                                                int32_t ADernier, UStringView ASeparateur,
                                                UString& ATexte) {
  ATexte.clear();
  if (!FClasses) return;
  // The cut is made on the array as given, before sorting: ADernier selects the classes by their
  // place in AClasses, not by their rank among the names.
  const std::span<const uint32_t> LClasses = JusquAVisu(AClasses, ADernier);
  std::vector<uint32_t> LExistantes;
  // Keeps existing classes only, so that each number sorted and read through Article below has a
  // record.
  for (uint32_t c : LClasses)
    if (FClasses->ArticleExiste(c)) LExistantes.push_back(c);
  // LExistantes is moved from and must not be used after this line.
  for (uint32_t c : FClasses->IndexNom()->TrierNumeros(std::move(LExistantes), true))
    AjouterNomVisu(ATexte, FClasses->Article(c).Nom, ASeparateur);
}

void TRequetesVisuRessource::NomPartitionDeRecord(const TypePartition& APartition, int32_t AMode,
                                                  UString& ATexte) {
  ATexte.clear();
  if (AMode == 1) {
    UString LClasse;
    GetNomClasse(APartition.NumeroClasse, LClasse);
    // An unknown class still leaves its brackets, giving "<> " before the name.
    ATexte = EntreChevronsVisu(LClasse) + u" ";
  }
  ATexte += APartition.Nom;
}

// Emptied here because NomPartitionDeRecord is not reached for an unknown partition.
void TRequetesVisuRessource::GetNomPartition(uint32_t APartition, int32_t AMode, UString& ATexte) {
  ATexte.clear();
  if (!FPartitions) return;
  if (const TypePartition* p = FPartitions->TrouverArticle(APartition))
    NomPartitionDeRecord(*p, AMode, ATexte);
}

// For class "6A", partition "LV2" and part "ESP", modes 0 to 4 give "ESP", "<LV2> ESP", "<6A>
// ESP", "<6A> <LV2> ESP" and "<6A>". A class or partition that is not found leaves empty brackets
// in its place.
void TRequetesVisuRessource::NomPartieDeRecord(const TypePartieDeClasse& APartie, int32_t AMode,
                                               UString& ATexte) {
  ATexte.clear();
  UString LClasse;
  UString LPartition;
  switch (AMode) {
    case 0:
      ATexte = APartie.Nom;
      break;
    case 1:
      GetNomPartition(APartie.NumeroPartition, 0, LPartition);
      ATexte = u"<" + LPartition + u"> " + APartie.Nom;
      break;
    case 2:
      GetNomClasse(APartie.NumeroClasse, LClasse);
      ATexte = EntreChevronsVisu(LClasse) + u" " + APartie.Nom;
      break;
    case 3:
      GetNomClasse(APartie.NumeroClasse, LClasse);
      // Mode 0 asks for the bare partition name; mode 1 would put the class in a second time.
      GetNomPartition(APartie.NumeroPartition, 0, LPartition);
      ATexte = EntreChevronsVisu(LClasse) + u" <" + LPartition + u"> " + APartie.Nom;
      break;
    case 4:
      GetNomClasse(APartie.NumeroClasse, LClasse);
      ATexte = EntreChevronsVisu(LClasse);
      break;
    default:
      break;
  }
}

void TRequetesVisuRessource::GetNomPartie(uint32_t APartie, int32_t AMode, bool ARetrait,
                                          UString& ATexte) {
  ATexte.clear();
  if (!FParties) return;
  const TypePartieDeClasse* p = FParties->TrouverArticle(APartie);
  if (!p) return;
  NomPartieDeRecord(*p, AMode, ATexte);
  // Indents just a part that was found, since a missing one has already returned. A caller can
  // thus still test for an empty text.
  if (ARetrait) ATexte = Charger(RS_RetraitPartie) + ATexte;
}

void TRequetesVisuRessource::GetNomGroupe(uint32_t AGroupe, bool AVieScolaire, UString& ATexte) {
  ATexte.clear();
  if (!FGroupes) return;
  if (const TypeGroupe* g = FGroupes->TrouverArticle(AGroupe))
    ATexte = AVieScolaire ? g->NomMALVERO : g->NomKIV;
}

void TRequetesVisuRessource::GetNomSalle(uint32_t ASalle, UString& ATexte) {
  ATexte.clear();
  // Article returns a record rather than a pointer that may be null, hence no test as in the other
  // lookups.
  if (FSalles) ATexte = FSalles->Article(ASalle).Nom;
}

// Sends each kind to its own method. AModeProfesseur, AModePartie and AVieScolaire each matter for
// one kind and are ignored for the others.
void TRequetesVisuRessource::GetNomRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                             TypeModeNomEtPrenom AModeProfesseur,
                                             int32_t AModePartie, bool AVieScolaire,
                                             UString& ATexte) {
  // Needed for the paths that call nothing: a kind outside the cases, or a teacher without
  // FVisuProfesseur.
  ATexte.clear();
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      if (FVisuProfesseur) FVisuProfesseur->GetNomProfesseur(ANumero, AModeProfesseur, ATexte);
      break;
    case TypeGenreRessource::Groupe:
      GetNomGroupe(ANumero, AVieScolaire, ATexte);
      break;
    case TypeGenreRessource::Classe:
      GetNomClasse(ANumero, ATexte);
      break;
    case TypeGenreRessource::PartieDivision:
      // Never indented from here: ARetrait is fixed to false.
      GetNomPartie(ANumero, AModePartie, false, ATexte);
      break;
    case TypeGenreRessource::Salle:
      GetNomSalle(ANumero, ATexte);
      break;
  }
}

// --- TRequetesVisuGroupe

void TRequetesVisuGroupe::NomGroupeDeRecord(const TypeGroupe& AGroupe, bool ACrochets,
                                            UString& ATexte) {
  // Both forms use NomMALVERO; NomKIV is reached through TRequetesVisuRessource::GetNomGroupe.
  ATexte = ACrochets ? Format(RS_NomEntreCrochets, {AGroupe.NomMALVERO}) : AGroupe.NomMALVERO;
}

void TRequetesVisuGroupe::NomGroupe(uint32_t AGroupe, bool ACrochets, UString& ATexte) {
  ATexte.clear();
  if (!FGroupes) return;
  if (const TypeGroupe* g = FGroupes->TrouverArticle(AGroupe))
    NomGroupeDeRecord(*g, ACrochets, ATexte);
}

// --- TRequetesVisuGroupeGEP

void TRequetesVisuGroupeGEP::GetNomGroupeGEP(uint32_t AGroupeGEP, UString& ATexte) {
  ATexte.clear();
  // Zero means no group and must be stopped here, before the lookup that raises for a number
  // without a record.
  if (AGroupeGEP == 0 || !FGroupesGEP) return;
  // ATexte is already empty if this raises, so no earlier name is left in it.
  ATexte = FGroupesGEP->GetArticleExistant(AGroupeGEP)->Enregistrement.Nom;
}

// --- TRequetesVisuContrainteMatiereClasse

void TRequetesVisuContrainteMatiereClasse::LibelleIncompatibilite(
    TypeIncompatibiliteMatiereClasse AIncompatibilite, UString& ATexte) {
  // ATexte is not emptied first, so a caller that reuses one variable for several kinds must clear
  // it itself or may show the previous label.
  switch (AIncompatibilite) {
    case MemeDemiJournee:
      ATexte = Charger(RS_IncompatibiliteMemeDemiJournee);
      break;
    case MemeJournee:
      ATexte = Charger(RS_IncompatibiliteMemeJournee);
      break;
    case DeuxJours:
      ATexte = Charger(RS_IncompatibiliteDeuxJours);
      break;
    case SuccessionInterdite:
      ATexte = Charger(RS_IncompatibiliteSuccessionInterdite);
      break;
    case MaxHDemiJournee:
      ATexte = Charger(RS_IncompatibiliteMaxHDemiJournee);
      break;
    case MaxHJournee:
      ATexte = Charger(RS_IncompatibiliteMaxHJournee);
      break;
    case OrdreHebdo:
      ATexte = Charger(RS_IncompatibiliteOrdreHebdo);
      break;
    // Rien is a kind with a label of its own, "Aucune", and not an empty text.
    case Rien:
      ATexte = Charger(RS_IncompatibiliteRien);
      break;
    case SuccessionImposee:
    default:
      break;  // the text stays as it was
  }
}

}  // namespace tessaron
