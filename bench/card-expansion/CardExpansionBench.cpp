// The card expansion as a user sees it: a set card tapped on the home tab grows into its set
// screen, and the screen closes back onto the card. Time is stepped by hand one display refresh
// at a time, and each step is timed whole: the run loop's turn with the transition's animations,
// layout, and the host composing the frame at scale 3 as it does on screen. The aim: every
// frame within 8 ms. Reported per direction: the slowest frame, the slowest first frame (the
// tap's, the dismissal's), how many frames went over 8 ms, the median frame and this thread's
// CPU time of the median frame; beside them the same for the home tab at rest, drawn although
// nothing changed.
//
// Each step used to compose a fresh screen-sized bitmap through the host's snapshot,
// where the window's host draws into the frame it keeps and draws nothing when nothing changed.
// Measured as the window draws (same minutes, load average 0.3 to 0.6, old -> new): opening
// median 21.7 -> 16.1 ms, closing median 8.0 -> 6.8 ms, closing frames over 8 ms 247 -> 82 of 490.
//
// Bench preset on the shared build machine (15 cores, load average 2 to 3), medians: the home
// tab at rest 3.4 ms a frame; opening 11.6 ms (22.4 ms before the set screen's moving layers
// were laid over from rasters and resampled bilinearly); closing 4.3 ms (13.5 ms before). The
// slowest frames (49 ms closing, 72 ms opening) are still far over the aim.
//
// The first closing frame: the set screen's cover is made again as it takes the card's corners,
// and its 600-point square picture (13 MB at scale 3) had been pushed out of the 16 MB cache of
// vector drawings by the small pictures drawn after it, so the frame drew the document whole.
// With 24 MB, before -> after in the same minutes (load average 19 to 15, about twice the
// figures above at rest: 6.1-7.2 ms a frame): first closing frame 117 / 91 / 69 -> 18 / 28 /
// 23 ms; the slowest closing frame is now the last one (25-28 ms: the set screen goes and the
// home tab shows whole). Opening unchanged: its first frame 69-90 ms for the first tap (timed
// apart, about two fifths making, laying out and preparing the set screen and three fifths
// composing it), 18-36 ms for later taps; from the content's reveal (a quarter in) on, 30-50 ms
// frames while the content fades in over the growing card; median 17-21 ms.
//
// With large composites split into strips on several threads (same minutes, load average 2,
// before -> after): opening 17.5 -> 18.1 ms, closing 7.5 -> 7.8 ms, at rest 6.0 -> 6.3 ms
// (thread CPU time alike): unchanged within the noise. Its frames are the set screen's rasters
// laid over scaled and composites under half a million pixels, which are painted whole.
//
// With large vector pictures drawn on a background thread behind a stand-in (the new cover's
// 1170 or 1800 pixels square; before -> after, same minutes, two runs each, load average 5 to
// 7, first iteration, every frame in $ZOVA_BENCH_FRAMES): the first tap's frame 57-60 -> 42-44
// ms, the first reveal frame (a quarter in, a new cover view) 75-79 -> 63 ms, the slowest
// opening frame 75-79 -> 63 ms. The work moves in part to the frame where the sharp picture
// arrives and the cover draws again (5 -> 20-23 ms: the set screen's moving raster is made
// again around the changed cover); later taps, which find the drawings kept, are unchanged
// (reveal 27-37 ms, medians 12 ms opening, 4.5 ms closing, 3.7 ms at rest, before and after).
// Still over the aim: from the reveal on, 15-28 ms a frame while the content fades in (the
// faded column repainted every frame while the narrators' pictures fade in), 11-15 ms after.
//
// With a moving layer's scaled bilinear pictures and curved clips split too (on fixed device
// rows), same minutes, load average 2.5 to 6, before -> after over three runs each: opening
// median 18.8 / 18.9 / 16.9 -> 15.7 / 12.9 / 18.5 ms, closing 7.3 / 6.8 / 7.0 -> 7.7 / 7.0 /
// 10.0 ms, at rest 5.9 / 5.5 / 5.8 -> 5.9 / 5.5 / 6.4 ms: the opening faster, the rest alike
// within this machine's noise.
//
// With a moving layer's composites under half a million pixels painted ahead on other threads
// (same minutes, load average 5 to 6, before -> after): opening median 10.6 -> 10.1 ms, closing
// 5.8 -> 6.5 ms, at rest 4.3 -> 4.5 ms (frames at rest are painted as before); load average 6
// to 8: opening 10.9 / 11.4 -> 10.4 / 9.2 ms, closing 5.8 / 5.4 -> 6.5 / 5.6 ms, at rest 4.3 /
// 4.1 -> 4.3 / 3.9 ms: the opening a little faster, the rest about even. Its
// frames' costs are the set screen's large composites, each waiting for what was painted ahead
// under it.
//
// Each animated layer's look made once a frame, a layer's clock read without collecting its
// chain, and what lies beyond the bitmap not counted against an opaque cover (same minutes, load
// average 4 to 9, before -> after, two runs each): at rest 3.81 / 3.80 -> 3.47 / 3.52 ms, opening
// 12.8 / 12.2 -> 11.7 / 11.8 ms (frames over 8 ms 382 / 369 -> 351 / 352 of 490), closing
// 4.66 / 4.50 -> 4.22 / 4.31 ms.
//
// The first frame of each transition is also reported split: the host's composing
// (`*_first_composing_*`) and the rest (`*_first_making_*`: the tap's touch handling, making
// the set screen, its layout, the transition's preparation and the layout pass), for the first
// transition and as the median of the later ones. What the making of a later tap spent (load
// average 3 to 5, steady_clock phases): 4.1 ms presenting the set screen, of it 2.9 ms laying it
// out inside the transition's preparation (the solver's intrinsic-size question to the hosting
// view, then its layout at full size), 0.5 ms loading the screen (hosting controller, download
// button with its constraints), 0.2 ms the spring's set-up; the rest of the 6 ms is the touch
// and the home tab's own update as its card hides. 37 text layouts (0.8 ms), 23 labels drawn
// (0.3 ms, in the composing), no picture decoded. The first tap pays 6 to 8 ms more: the
// download service made on first use (it makes its folder), the metrics' first launch time
// written to disk, fonts first shaped.
// Cut since (same minutes, load average 4 to 10, before -> after): the hosting view measured
// for the solver no longer lays its tree out at the zero size it has then; a scheduled update
// lays its host out through the host's own layout, so the layout pass does not lay the same
// tree out again (the home tab's, on every tap); text lookups no longer search the resources
// on disk for the language folder; a window with nothing marked, moved or changed since a
// layout that did nothing is not walked again. Per tap 6606 -> 4332 element measurements and
// 1044 -> 644 placements; yet the making of a later tap stays 5.0-6.5 -> 5.8-6.4 ms and the
// first tap's 12-14 -> 12-14 ms, within the noise; opening median 11.4-13.5 -> 11.4-12.6 ms,
// at rest 3.4-4.4 -> 3.6-3.8 ms. The opening's first frame is still composing: 35-40 ms of it.
//
// The transitions' first frames (per frame, median over iterations) were spent making moving
// layers' rasters: a cover's 1170 pixels square raster took 14-17 ms, nearly all of it page
// faults as its first fill touched fresh memory (2672 faults, in the kernel's page-table lock
// while the strip threads faulted too), the painting itself under 1 ms. The rasters now reuse
// the memory of the last transition's rasters, cleared (0.3 ms for a cover, 0.6 ms for the set
// screen), kept up to 32 MB once released. Same minutes, load average 1.4 to 2.0, two runs each,
// before -> after: opening frame 0 31.2 / 34.9 -> 15.6 / 16.1 ms (its composing, later taps,
// 25.4 / 29.2 -> 9.4 / 10.0 ms), opening frame 1 21.4 / 22.9 -> 6.0 / 6.1 ms, closing frame 1
// 23.6 / 24.9 -> 6.5 / 6.8 ms, closing frame 2 21.0 / 22.1 -> 5.8 / 6.0 ms, closing frame 45
// 10.1 / 10.7 -> 7.4 / 10.9 ms; closing frames over 8 ms 30 / 28 -> 1 / 10 of 490, the slowest
// 24.3 / 26.2 -> 9.0 / 11.6 ms. The first tap of a run still finds no memory kept (unchanged),
// and the fade-in frames and the medians are alike. Reusing every large bitmap's memory instead
// was slower there: the content's fading pictures, a little larger each frame, evicted the
// kept memory and then faulted fresh pages in, where the allocator had reused its own.
//
// The set screen's column fading in from the content's reveal: the faded layer's kept picture
// never held, for the growing card's clip cuts into the column (taller than the screen) and the
// rows below the clip, never painted, kept waiting to draw, so the column's group was painted
// afresh every frame. A layer fading under a clip that cuts into it is now painted once, whole,
// into a raster (the rows below the clip drawn first) and laid over with the fade's alpha while
// its content stays. Same minutes, load average 8 to 11, two runs each, median per opening
// frame over the iterations, before -> after: frames 28-42 8.1-8.3 -> 5.5-5.9 ms; the reveal
// (frame 11) 19.9 -> 12.3 ms; frames 13-16 and 18-27 (the fade) 8.6-20.6 -> 5.8-17.8 ms; also
// the tap's two frames 30.8 / 22.9 -> 15.4 / 6.0 ms; opening median 8.5 / 8.1 -> 5.9 / 5.6 ms,
// opening frames over 8 ms 327 / 259 -> 172 / 173 of 490; closing 4.3 / 4.1 -> 4.1 / 3.9 ms and
// at rest 3.4 / 3.3 -> 3.2 / 3.2 ms alike. Dearer: frame 17 (15.8 -> 35.1 ms: one lay-over of
// the raster costs 30 ms there) and frame 44, just after the fade (5.1 -> 13.9 ms, all on the
// main thread, not yet explained); frame 12, where the raster is made, 27 ms either way. What
// stays over the aim in the fade: the cover's fading gradient, whose colours animate with the
// header's shading, drawn afresh each frame under the cover's clip (about 8 ms a frame).
// Its raster then kept past the fade's end, until no animation runs (freeing its 15 MB at the
// fade's end cost frame 44 its 9 ms, and the closing fades the same column out): same minutes,
// load average 4 to 5, before (no raster) -> after: frame 44 4.6 -> 5.2 ms, frames 28-42 7.5
// -> 5.3 ms, the closing's second and third frames 11.2 / 12.1 -> 5.6 / 4.9 ms, closing
// frames over 8 ms 15 -> 9 of 490 (slowest 24.2 -> 11.8 ms), opening median 7.5 -> 5.3 ms;
// frame 12 (the raster made) 30 -> 38 ms and frame 17 14 -> 33 ms still dearer.
// The reveal's slow runs (frame 11 about 20 ms, frame 12 40-50 ms, frames 13-20 33-50 ms in a
// run's first iteration) were page faults, 4500-6000 a frame: the column's raster, laid over at
// the fade's alpha, went through a scratch surface of the card's size on screen (1074 x 2085
// pixels, a little larger each frame), and the allocator handed each such block out as a fresh
// mapping or as heap memory already in use depending on what the process had freed before (its
// mmap threshold moves as it frees). Whether the fading column's group (1050 x 1981) on frame 11
// and the column's raster (14 MB, pushed out of the 32 MB of recycled memory by the screen's and
// the covers' rasters) on frame 12 faulted their pages in was decided the same way. Now a picture
// in motion faded by the alpha alone is laid over straight at it, the allocator's blocks up to
// 32 MB are kept in its heap and reused (its free heap given back once the recycled memory has
// been idle ten seconds), and 48 MB of recycled memory hold every raster of the expansion.
// Same minutes, load average 5 to 8, median per opening frame over the iterations (first
// iteration apart), before -> after, three runs each: frame 11 23.5 / 21.5 / 21.1 -> 12.8 / 13.2
// / 12.1 ms, frame 12 47.5 / 51.3 / 47.2 -> 8.6 / 9.1 / 8.1 ms, frame 13 9.3 / 9.4 / 8.7 -> 6.2 /
// 6.2 / 6.0 ms, frame 15 11.0 / 10.8 / 10.3 -> 8.8 / 8.6 / 8.5 ms; the first iteration's frames
// 13-20 35-63 -> 5.3-16.6 ms; opening median 6.1 / 5.9 / 5.7 -> 5.5 / 5.4 / 5.1 ms, the slowest
// opening frame (the first tap) 57-63 -> 40-42 ms, closing 4.5-4.8 -> 4.2-4.6 ms, at rest 3.3-3.4
// -> 3.1-3.3 ms. With six busy loops beside it (load average 5 to 6), two runs each: frame 11
// 23.6 / 21.0 -> 11.3 / 11.2 ms, frame 12 48.5 / 39.4 -> 8.0 / 7.8 ms, no iteration slow after
// the first. The transitions bench's whole frame at scale 3 was bistable too (10.8 / 7.2 -> 7.3
// / 7.2 ms), its fade 1.6 / 1.5 -> 1.2 / 1.2 ms; the UI frame bench alike (5.0 / 5.0 -> 5.1 /
// 5.0 ms). Frames at rest show the same pixels; the card expansion's screenshots are unchanged.
// Then, in motion, large fills and faded groups split into strips through curved clips too (the
// growing card's background and the fading column under its corners, 0.7 and 1.6 ms on one
// thread), recycled memory cleared on the strip workers once all its pages are in (the reveal's
// three rasters: 2.2 -> 0.4 ms), and a small fill in motion waiting only for what is painted
// ahead where it paints. Same minutes, load average 1.9 to 2.5, three runs each, from the
// start of this work (the first runs slow, the third not) -> after: frame 11 20.6 / 20.9 / 12.4
// -> 9.2 / 9.0 / 9.0 ms, frame 12 46.0 / 38.8 / 9.0 -> 7.3 / 7.1 / 7.1 ms, frame 13 8.6 / 8.2 /
// 6.6 -> 5.6 / 5.3 / 5.2 ms, frame 14 7.1 / 6.7 / 5.7 -> 4.9 / 4.6 / 4.6 ms, frames 15 and 27 10.0
// and 13.9 -> 8.0-8.3 and 10.9-11.2 ms, frame 44 5.3-5.6 -> 4.2-4.4 ms; the first iteration's
// frames 13-20 31-61 -> 5.1-17.2 ms; opening median 5.7 / 5.4 / 5.6 -> 4.9 / 4.6 / 4.6 ms,
// opening frames over 8 ms 174 / 173 / 167 -> 154 / 150 / 147 of 490; closing median 4.1-4.3 ->
// 4.2-4.4 ms, at rest 3.0-3.2 -> 3.1-3.2 ms. Dearer: the first closing of a run, its second
// frame 5.5-5.9 -> 11.7-12.9 ms (the first opening's rasters' memory, never written whole, now
// kept and faulted in as it is cleared; later closings 5.0-5.4 ms). The transitions bench (load
// average 1 to 2): whole frame 6.9 / 6.9 -> 6.7 / 6.8 ms, its fade 1.7 / 1.7 -> 1.0 / 1.0 ms,
// preparing 3.1 / 3.3 -> 3.4 / 3.1 ms; the UI frame bench 4.6 / 4.9 -> 4.7 / 4.6 ms. Frame 11
// stays over the aim: the column's faded group is painted once before its raster is made on
// the next frame (2.5 ms), its labels are drawn for the first time, rows below the clip too,
// for the raster (about 1.8 ms), and the set screen's content is painted afresh as it shows.
//
// The tap's step draws two frames: the turn that handles the finger's lift presents the set
// screen and draws the frame that shows it at once, as the window's host does (reported as
// `open_first_turn_*`, with the frames it drew), and the refresh after it draws the next. Of a
// later tap's step (steady_clock phases, load average 2 to 4): the turn 9-10 ms, of it 5.5 ms
// making (the set screen measured for the solver 1.0 ms and laid out at full size 1.3 ms, the
// home tab laid out again as its card hides 1.45 ms, 0.9 ms of that the layout walk converting
// every view's frame up to the screen for its safe area, loading the screen 0.6 ms) and 4 ms
// drawing; the refresh after it 4.3-5.2 ms. Each frame's floor is the home tab under the card,
// 3.1-3.3 ms: half of it the sideways row of cards, whose 127-point covers fall on 381.6 device
// pixels and are resampled every frame (0.25-0.35 ms each). Cut: moving layers whose body paints
// nothing (the set screen's full-screen background view and an empty overlay, transparent while
// the content is faded out) no longer make rasters that were then laid over, transparent, on
// every frame (11.8 and 5.5 MB cleared and resampled for nothing); a layer told what it shows
// for the first time holds back the rasters below it for that frame (the cover's raster, made
// one frame before its container's, which holds it); fresh bitmap memory comes mapped with its
// pages in place; the layout walk hands the safe area down from where it starts. Same minutes,
// load average 1.6 to 2.3, three runs each, median over iterations per opening frame, before ->
// after: frame 0 (the tap's step) 14.7 / 15.1 / 14.6 -> 13.4 / 13.1 / 13.5 ms, its making 5.5 /
// 5.5 / 5.4 -> 5.1 / 4.8 / 5.1 ms (the turn with its frame 9.1 / 9.4 / 9.1 -> 9.3 / 8.7 / 9.2
// ms); frame 1 5.6 / 5.8 / 5.9 -> 4.5 / 4.4 / 4.7 ms; frames 3-10 3.5-3.9 -> 3.2-3.3 ms; the
// first tap's frames 1 and 2 (fresh memory faulted in) 21-23 -> 4.3-4.7 and 6.5-7.7 ms, its
// frame 0 41-44 -> 39-40 ms; closing median 4.2-4.3 -> 3.6-3.8 ms, closing frames over 8 ms 2-3
// -> 0 of 490 (slowest 8.9-10.5 -> 7.3-7.5 ms); opening frames over 8 ms 172-174 -> 160-162;
// opening median (5.5-5.8 ms) and at rest (3.0-3.2 ms) alike. The first tap still pays 39 ms:
// 20 ms making (the download service made, two settings files written with fsync on the main
// thread, four symbol pictures read, a font face opened and shaped for the first time) and a
// first frame of 10 ms drawing texts and pictures for the first time.
//
// The cover's fading shading (a gradient over its lower half, fading in with the content) was
// painted each frame into a group the size of the cover, through a mask rendered afresh from its
// own rectangle and a scratch surface for that mask: three fresh cover-sized bitmaps a frame,
// most of their cost page faults, growing with the cover. Its gradient and mask layers, resized
// at each layout, also ran implicit quarter-second animations of their own: they lagged behind
// the growing cover (a band of bare picture along its right and lower edges mid-opening) and kept
// the cover from being laid over from one raster until they settled. Now a faded layer holding a
// single drawing is laid over at its alpha without a group, a gradient under a plain fade paints
// at that alpha straight away, a gradient-filled rectangle has no mask, a shape's gradient follows
// its view's own resize animation, a layer's raster counts the rasters below it (which it holds
// again) as room in the budget, and a moving layer that paints nothing (the screen's backdrop
// before it shows) takes no screen-sized raster. Same minutes, load average 2.6 to 4.6, three
// runs each, median per opening frame over the iterations, before -> after: frame 0 14.5-15.7 ->
// 14.0-14.6 ms, 1 5.9-6.1 -> 4.6-4.7 ms, 3-10 3.6-3.9 -> 3.1-3.4 ms, 11 12.2-22.3 -> 12.6-12.9 ms,
// 12 8.9-46.0 -> 10.3-10.6 ms, 13-14 5.8-8.7 -> 5.6-7.3 ms, 15-26 8.9-17.4 -> 5.5-5.8 ms, 27
// 11.5-14.0 -> 5.5-5.7 ms, 28-44 4.8-6.3 -> 4.8-5.8 ms, 45-48 3.2-4.4 -> 2.0-2.9 ms; closing, every
// frame 3.5-7.4 -> 2.7-7.2 ms. Before, five runs in six took the slow reveal (frame 11 about 22 ms,
// frame 12 about 45 ms), after, none in eight; frame 12 of a fast reveal is dearer (8.9 -> 10.3
// ms: the shading, steady now, takes a raster of its own there). Opening frames over 8 ms 166-174
// -> 42 of 490 (the tap's frame and frames 11-13), closing 1-2 -> 0; medians opening 5.6-5.7 ->
// 5.5-5.6 ms, closing 4.2-4.4 -> 3.5-3.6 ms, at rest 3.0-3.1 -> 3.0-3.2 ms. transitions_bench,
// load average 6 to 9, two runs: the whole frame at scale 3 7.43 / 6.87 -> 5.82 / 5.46 ms, a
// fade's frame 1.69 / 1.55 -> 1.54 / 1.47 ms, preparing 3.13 / 3.28 -> 3.09 / 3.14 ms;
// ui_frame_bench's screen frame 4.97 / 4.67 -> 4.87 / 4.89 ms.
//
// The allocator's thresholds pinned for the whole process cost the memory walk in a window
// 130 MB at rest (home tab idle 164 -> 293 MB, never coming down: up to 64 MB of free heap kept
// per arena, the drawing workers' own too). They are gone, and so is the trim at rest; instead,
// in motion on the main thread, a transparency layer or scratch surface of a megabyte or more (the
// fading column's group, a moving layer's scratch surface) is painted in recycled memory, on a
// context of its own with the clips laid again. Same minutes, load average 8 to 14, three runs
// each, median per opening frame 11-15 over the iterations after the first, pinned -> recycled:
// 8.9 / 7.2 / 5.2 / 4.7 / 8.0, 8.7 / 6.9 / 5.1 / 4.5 / 7.8, 8.9 / 7.0 / 5.3 / 4.6 / 8.0 ->
// 8.4 / 6.8 / 5.1 / 4.5 / 7.9, 8.6 / 6.9 / 5.2 / 4.5 / 8.0, 8.8 / 7.1 / 5.3 / 4.6 / 8.2 ms; opening
// median 4.4-4.6 -> 4.5-4.6 ms, closing 4.1-4.3 -> 4.0-4.3 ms, at rest 3.0-3.1 -> 3.0-3.1 ms. With
// six busy loops beside it (load average 7 to 8), two runs each: 9.2 / 7.4 / 5.7 / 4.8 / 8.4 and
// 9.4 / 7.6 / 5.7 / 4.8 / 8.3 -> 9.0 / 7.5 / 5.5 / 4.9 / 8.2 and 9.1 / 7.4 / 5.5 / 4.9 / 8.3 ms,
// no run slow (frame 12 stays near 7.5 ms, not the 40-50 ms of the slow runs). Neither pinned
// nor recycled (the plain allocator, load average 5 to 6, three runs): 8.8 / 7.0 / 5.3 / 4.6 /
// 8.0, 8.8 / 7.0 / 5.2 / 4.5 / 8.0, 8.6 / 7.1 / 5.1 / 4.6 / 7.8 ms beside 9.0 / 7.1 / 5.4 / 4.8 /
// 8.2, 8.4 / 6.9 / 5.1 / 4.5 / 8.0, 8.4 / 6.9 / 5.2 / 4.5 / 8.0 ms recycled: since the faded
// picture is laid over straight and the 48 MB hold every raster, these frames no longer depend
// on where this bench's allocator puts its large blocks. The app maps every block over 256 kB
// afresh (app/zova/main.cpp), and there the recycled layers count: with the app's settings
// (GLIBC_TUNABLES mmap_threshold 262144, arena_max 12), load average 3 to 6, three runs each,
// plain -> recycled: 20.4 / 7.4 / 5.6 / 5.2 / 10.0, 16.6 / 6.9 / 5.2 / 4.8 / 9.5, 19.5 / 8.0 /
// 6.0 / 5.3 / 10.3 -> 11.9 / 7.2 / 5.5 / 5.0 / 9.2, 12.1 / 7.2 / 5.5 / 5.1 / 9.4, 11.6 / 6.9 /
// 5.5 / 5.0 / 9.2 ms. Frame 11 stays 3 ms dearer there than here: of the page faults left, the
// largest share is the drawing library's own edge masks (pixman_rasterize_edges, most likely
// the curved clips' masks), which it allocates itself, out of the recycler's reach.
//
// The tap's step now counts as the two frames the window draws: the turn that handles the
// finger's lift with the frame it draws is the opening's frame 0, the refresh after it frame 1,
// so every later opening frame is numbered one on (the content's reveal is frame 12 now) and an
// opening has 50 frames; a dismissal's turn draws no frame and stays one with its refresh. The
// first-frame counters (`*_first_max_ms`, `*_first_making_*`, `*_first_composing_*`) are of that
// first frame, the turn, for the tap. Same minutes, load average 1.2 to 1.3, median over
// iterations 1-9 per opening frame, before -> after: the tap's step 13.3 ms -> the turn 9.1 ms
// and the refresh after it 4.3 ms; the reveal 9.5 -> 9.6 ms; opening frames over 8 ms 21 of 490
// -> 22 of 500 (the first tap's step, 44 ms, now two frames of 20 and 19 ms); the later taps'
// first composing 8.3 -> 4.0 ms (the turn's own), their making 5.0 -> 5.0 ms; medians alike.
//
// A fading layer the clip cuts into (the set screen's column) now makes its raster on the fade's
// first frame instead of painting its group that frame and the raster the next; after a change
// of content the raster still waits for a second frame that shows the same. Same minutes, load
// average 13 falling to 8, three runs each taken in turn, median per opening frame over
// iterations 1-9, before -> after: frame 12 7.2 / 7.1 / 7.3 -> 5.9 / 6.0 / 5.7 ms; frame 11 9.8
// / 9.4 / 9.7 -> 10.1 / 10.3 / 9.6 ms (no better: making the column's raster, 1.4-1.6 ms, and
// laying it over, 0.9-1.0 ms, cost what painting its group did); frames 13 and 14 6.0 / 5.7 /
// 6.0 -> 6.0 / 6.1 / 5.7 and 4.6 / 4.5 / 4.7 -> 4.6 / 4.7 / 4.5 ms; frame 0 12.5-13.5 ->
// 12.4-14.0 ms; opening frames over 8 ms 32 / 21 / 21 -> 20 / 20 / 20 of 490; medians opening
// 4.4-4.5 -> 4.4-4.6 ms, closing 3.4-3.7 -> 3.4-3.9 ms, at rest 3.1-3.2 -> 3.0-3.3 ms. Frame 11
// stays over the aim: of its 9.6-10 ms, the home tab under the card 3.2 ms, the column's raster
// and its laying over 2.5 ms, the rest the set screen's other content painted as it shows.
//
// (The paragraph above counts frames as before the tap's step was split: its frames 11 and 12
// are the reveal and the one after, frames 12 and 13 now.) The set screen's cover now stays one
// view as it grows out of its card, so its shading fades in with the content instead of showing
// whole on a cover made anew at the reveal: its corner radius eases to square meanwhile, and
// frames 14-44 cost 5.5-6.0 instead of 4.4 ms. And the bench now runs under the allocator the
// app sets up (twelve arenas, blocks of 256 kB and more mapped on their own), which makes the
// moving layers' fresh memory dearer than under the allocator's own moving threshold. On the
// merged tree, load average 0.8 to 1.0, three runs, median over iterations 1-9 per opening
// frame: the tap's turn 9.9 / 9.9 / 10.0 ms, the refresh after it 3.9-4.1 ms, frames 2-11
// 3.0-4.1 ms, the reveal (frame 12) 10.2 / 10.2 / 10.3 ms, frame 13 6.2-6.3 ms, frames 14-45
// 4.8-5.7 ms, the rest 2.0-2.8 ms; opening frames over 8 ms 21 of 500 (the tap's turn and the
// reveal of each later iteration, and the first iteration's); closing median 3.2-3.3 ms, its
// slowest frame 7.5-7.8 ms, none over 8 ms; at rest 3.0 ms.
//
// The reveal (frame 12) painted the set screen's column for the first time: its labels and
// symbols drew (about 1.8 ms, much of it fresh memory faulted in), its raster was made (1.4 ms)
// and laid over. A layer waiting wholly transparent in a moving one, reaching past the clip,
// now gets ready over the frames before its fade, one step a frame from its third frame so: its
// layers draw, then its fade's raster is painted, kept counted as painted until it shows. The
// reveal's update handed the column's faded colours and symbols again as new values (a dynamic
// colour at an opacity got a provider of its own each time, a symbol a configured copy), which
// drew them again and changed what the raster shows; equal ones are now equal, and the raster
// made ahead is the one the reveal lays over. Same minutes, load average 1.8 to 2.9, three runs
// each taken in turn, median per opening frame over iterations 1-9, before -> after: frame 12
// 10.8 / 10.7 / 10.7 -> 7.4 / 7.1 / 7.5 ms; frames 3, 4 and 5, where the column gets ready (its
// drawing, its raster, then the set screen's raster holding it), 4.1-4.3 / 3.5-3.6 / 3.3-3.4 ->
// 5.6-6.2 / 5.1-5.3 / 4.3-4.5 ms; frame 13 6.5-6.6 -> 6.3-6.5 ms; frames 14-45 alike (5.0-6.0
// ms); opening frames over 8 ms 21 / 21 / 22 -> 14 / 14 / 15 of 500 (the tap's turn of every
// iteration, and the first iteration's, whose frames 3 and 4 now take 9-10 ms where its frame 12
// took 17); opening median 5.6-5.7 -> 5.5-5.8 ms; closing median 3.4-3.5 -> 3.0-3.1 ms (the
// closing's update no longer draws the column's labels again), its slowest frame still the last
// one, 7.5-8.6 -> 7.5-9.3 ms; at rest 3.1-3.2 -> 3.0-3.2 ms. What frame 12 still spends beyond
// the frames after it: the cover's shading gradient drawn at its fade's alpha (about 1 ms; it
// takes a raster of its own on frame 13) and the reveal's declarative update (0.6 ms). The
// transitions bench, six runs each in turn (load average 2 to 4), before -> after: preparing
// 5.6-6.7 -> 5.9-6.6 ms (a little slower in four runs of six, faster in one; the layers it
// paints in motion take no step of getting ready), a fade's frame 3.5-4.1 -> 3.6-4.2 ms, the
// whole frame at scale 3 (two runs) 8.6 / 9.2 -> 8.6 / 8.8 ms; the UI frame bench (load average
// 11) 4.92-4.96 -> 4.67-4.84 ms. Memory walk in a window, same minutes: home tab idle 163.0 ->
// 162.1 MB, peak 214.7 -> 212.1 MB.
//
// The tap's frame spent 2-3 ms of its composing on the set screen's cover: its image view's
// layer painted a copy of the cover's kept 1170-pixel drawing into a backing bitmap of its own,
// fresh memory faulted in page by page (three quarters of it), then the copy. An image view
// whose picture fills its bounds pixel for pixel (a bitmap or a vector picture's kept drawing of
// exactly the backing's size, untinted) now gives its layer those pixels as its contents, the
// same pixels without the copy or its 5.5 MB. Also cut from the making: each new label and
// image view drew itself once into a one-pixel bitmap to find out whether it draws (a label laid
// its text out, an image view drew its vector picture at its size in points into the cache of
// drawings), which they now declare; the set screen's hosting view, pinned to the screen, no
// longer reports its content's ideal size, which measured the whole column at no proposed width
// for constraints that could not move it; and a label remembers the last text it measured, which
// each layout pass asked to shape again at the same width. Same minutes, load average 8 to 11,
// three runs each taken in turn, median per opening frame over iterations 1-9, before -> after
// (without the label's memory): frame 0 11.0 / 10.4 / 11.2 -> 7.6 / 7.8 / 7.6 ms, its making
// 5.1 / 4.7 / 5.3 -> 4.2 / 4.3 / 4.2 ms, its composing 5.9 / 5.7 / 5.9 -> 3.4 / 3.5 / 3.4 ms;
// frame 1 4.6 / 4.2 / 4.6 -> 4.5 / 4.5 / 4.5 ms, frames 2-11 3.2-4.9 -> 3.3-4.8 ms, the reveal
// (frame 12) 10.8-11.2 -> 11.0-11.3 ms; opening frames over 8 ms 22 / 21 / 21 -> 17 / 13 / 12 of
// 500; closing's slowest frame 8.3-9.7 -> 7.2-7.7 ms, closing median 3.5-3.8 -> 3.8 ms, at rest
// 3.1-3.3 -> 3.3 ms. Load average 2 to 3, two runs each with the new build first: frame 0 10.2 /
// 10.6 -> 7.1 / 7.3 ms, frames 14-45 5.7 / 5.7 -> 5.5 / 5.6 ms on average. With the label's
// memory, load average 7 falling to 5, three runs each in turn: frame 0 10.7 / 10.2 / 10.5 ->
// 6.9 / 7.4 / 7.4 ms, its making 5.0 / 4.6 / 4.8 -> 3.8 / 4.2 / 4.1 ms, its composing 5.7 / 5.6
// / 5.7 -> 3.1 / 3.3 / 3.4 ms; frame 1 4.4 / 4.3 / 4.5 -> 4.2 / 4.5 / 4.4 ms, frames 2-11 3.2-4.4
// -> 3.1-4.7 ms, the reveal 10.5-10.8 -> 10.4-11.3 ms; opening frames over 8 ms 21 / 21 / 22 ->
// 13 / 19 / 12 of 500 (left: the reveal of each later iteration and the first iteration's, one
// run's stray frames), medians opening 5.4-5.7 -> 5.5-5.8 ms, closing 3.4-3.6 -> 3.4-3.6 ms,
// at rest 3.1 -> 3.0-3.2 ms (one closing frame of 53 ms wall time had 6 ms of CPU: the machine).
// transitions_bench (load average 2 to 12, five to nine runs each): whole frame at scale 3
// 7.9-9.0 -> 8.1-9.1 ms, a fade's frame 3.4-3.9 -> 3.3-4.0 ms, preparing 5.7-6.2 -> 5.6-6.2 ms,
// alike within the noise; ui_frame_bench 4.9-5.1 -> 4.6-4.9 ms. Load average 0.1 to 1.7, three
// runs each in turn: frame 0 10.5 / 10.3 / 10.3 -> 7.5 / 6.8 / 7.2 ms (making 4.8 / 4.7 / 4.8 ->
// 4.1 / 3.8 / 4.0 ms, composing 5.7 / 5.6 / 5.6 -> 3.4 / 3.1 / 3.2 ms), frame 1 4.1-4.3 ->
// 4.2-4.4 ms, frame 2 4.2-4.3 -> 4.4-4.8 ms (a little dearer in every run, not yet explained),
// frames 3-11 3.1-4.2 -> 3.1-4.3 ms, the reveal 10.4-10.8 -> 10.4-11.1 ms; opening frames over
// 8 ms 21 / 21 / 21 -> 14 / 12 / 13 of 500, closing's slowest frame 8.1-8.8 -> 7.3-8.0 ms. The
// memory walk in a window: home tab idle 150.5 MB, peak 208.5 MB. The card expansion's,
// content screens' and main screens' PNGs are byte for byte the same.
//
// The home tab under the moving card, about 3 ms under every frame, was drawn whole each time:
// its covers, a view's drawing of 382 pixels square shown on 381.6 at scale 3, resampled from
// their backing stores, and each card's round corners clipping through a curved mask made again.
// While a layer moves with an animation, a still layer's contents at a fractional device size
// are now resampled once into the device pixels they touch (same transform and filter, laid over
// through a clip to their target), and a still layer with round corners that no clip from above
// cuts into is painted once into a group of the whole pixels it touches, its corners clipped
// inside, and laid over while it shows the same under the same transform and clip. Frames at
// rest draw both as before and let them go: the screenshots at rest are byte-identical;
// mid-transition frames differ from drawing directly by at most 2/255 in up to 4100 pixels. Same
// minutes, load average 4.3 to 5.6, three runs each, median per frame over iterations 1-9,
// before -> after: opening frames 3-11 3.1-4.1 -> 2.1-3.2 ms, the reveal (frame 12) 10.3-10.7
// -> 9.4-9.7 ms, frame 13 6.4-6.6 -> 5.5 ms, frames 14-45 4.7-5.9 -> 3.8-4.9 ms; closing frames
// 3-44 2.6-3.8 -> 1.7-2.8 ms; the mean frame of an opening 4.9-5.1 -> 4.2-4.3 ms, of a closing
// 3.4-3.5 -> 2.6-2.7 ms. Dearer: each direction's frame 2, where the groups are made (opening
// 4.1-4.4 -> 5.5 ms, closing 3.6-3.8 -> 5.1-5.3 ms), and the closing's first (5.0-5.1 -> 5.5-5.6
// ms); alike: the tap's frame 0 (10.2-10.7 -> 10.2-10.6 ms) and the closing's last, the home tab
// at rest (7.2-7.6 -> 7.5-7.6 ms); medians opening 5.4-5.6 -> 4.5-4.6 ms, closing 3.3-3.4 ->
// 2.3-2.4 ms, at rest 3.0-3.1 ms both; closing frames over 8 ms 0-2 -> 1-4 of 490. Without the
// check for a clip from above (the cards' edges then cut twice where one does) the opening's mean
// frame was 4.0-4.1 ms. transitions_bench (load average 8 to 12, two runs) whole frame at scale 3
// 11.4 / 11.3 -> 11.6 / 11.5 ms, a fade's frame 4.9 / 4.7 -> 4.7 / 4.7 ms; ui_frame_bench 4.8 /
// 4.9 -> 4.9 / 5.0 ms. The memory walk in a window, one round each (load average 1 to 10): home
// tab idle 168 / 161 -> 165 / 161 / 165 MB, peak 220 / 214 -> 219 / 213 / 216 MB.
//
// The first tap after launch (iteration 0; wall / thread CPU ms) spent beyond later taps: its
// turn 16-20 ms against 7-7.5, its refresh 15 ms against 4.4, frames 3-5 8-10 ms against 4-6.
// Of the turn's making (9-10 ms against 4): the analytics made on first use, with the push
// service writing its state and the session's settings, each with fsync on the main thread. The
// app's launch makes them before the home tab shows; this bench skipped that, and now does it
// too. Same minutes, load average 15 falling to 8, three runs each in turn, before -> after:
// the turn 20.3 / 18.5 / 17.3 -> 17.0 / 17.1 / 16.2 ms, its making 10.3 / 9.6 / 8.8 -> 8.0 /
// 8.3 / 7.7 ms. Making the download service a second after the home tab instead of on the tap,
// and not copying shipped pictures into the image disk cache, were tried and gave nothing
// beyond the noise; they were left out. The refresh after the tap is not main-thread work:
// 3.5-4.5 ms of CPU in a 15 ms frame, the rest waiting, as the manual clock does, for
// background work in flight to settle before time moves on. Still over the aim: the turn's
// composing, 8.5-9.9 ms against 3.1-3.4 (labels and symbols drawn for the first time, into
// fresh memory), and 3-4 ms of making (fonts opened and shaped for the first time, four symbol
// pictures read and parsed).
//
// A frame's time now leaves out the real time the manual clock held still for background work
// in flight, which a window's loop never waits for (`RunLoop::backgroundWaitTime`; the frames
// file has it as a fourth column, and each direction reports `*_held_still_ms` in all). In
// every run so far it held still in one frame only: the first tap's second frame, 11-12 ms,
// while the cover's 1170-pixel drawing was made on its thread (the window shows the stand-in
// meanwhile; the cover drawn again once the drawing is kept stays counted where it draws); besides
// that 0.3 ms over the 100 frames at rest and none in a closing. Load average 0.7 to 1.4, two
// runs: the first tap's frame 1 16.5 / 16.6 -> 4.7 / 4.7 ms; every other frame alike.
//
// The first tap's cover stand-in: the set screen's cover is a new image of the same SVG bytes as
// the tapped card's, and found no drawing of its picture at hand, so a 362-pixel stand-in was
// drawn in the frame (1.7-1.85 ms of rsvg). The card does not keep a vector image: it shows a
// thumbnail drawn from it (660 pixels square for this card), and the image it was drawn from is
// gone with its drawings once the thumbnail is made. Images parsed from equal bytes and
// stylesheet now share one source, told the same picture, and find each other's drawings; a
// thumbnail of a vector picture lends its pixels (held by whoever shows them, not by the cache)
// as the picture's stand-in while it lives. The tap's stand-in is now the card's thumbnail,
// scaled: no drawing in the frame. Against the sharp 1170-pixel drawing, the old stand-in
// differed by 0.31/255 on average (at most 31/255), the new one by 0.28/255 (at most 23/255).
// Same minutes, three runs each in turn, first iteration, before -> after: load average 2.2 to
// 2.9, frame 0 18.9 / 19.0 / 18.4 -> 15.6 / 16.7 / 17.3 ms, its composing 9.9 / 10.3 / 9.5 ->
// 7.3 / 7.7 / 8.2 ms, its making 9.0 / 8.7 / 9.0 -> 8.3 / 9.0 / 9.0 ms; load average 6, frame 0
// 17.2 / 17.4 / 19.4 -> 14.9 / 17.2 / 17.1 ms, its composing 9.1 / 9.3 / 10.1 -> 7.2 / 7.8 /
// 8.2 ms. Frame 1 waits longer for the sharp drawing on the background thread, which starts
// when the shorter frame 0 ends (17.0-18.0 -> 18.2-23.0 ms wall, 5.0-6.0 -> 5.0-5.4 ms CPU; the
// window does not wait). Later taps alike (the slowest per-frame median over iterations 1-9
// 7.2-8.5 -> 7.3-8.2 ms, opening median 4.8-5.2 -> 4.8-5.2 ms, closing 2.1-2.4 -> 2.1-2.5 ms).
// transitions_bench (load average 2, two runs each): preparing 7.3 / 6.4 -> 6.1 / 6.3 ms, whole
// frame at scale 3 6.7 / 6.9 -> 6.7 / 6.8 ms, a fade's frame 4.1 / 3.9 -> 4.3 / 4.1 ms;
// ui_frame_bench 5.0 / 4.8 -> 4.6 / 4.9 ms. The memory walk in a window after: home tab idle
// 148.0 MB, peak 205.1 MB. The card expansion's and content screens' PNGs are byte for byte the
// same. Still drawn in the tap's frame: a stand-in of 412 x 317 pixels for the people section's
// cloud picture (1170 x 900), which nothing showed before the set screen.
//
// On the first tap the set screen's cover (1170 pixels square, a new picture with no drawing at
// hand) painted its 362-pixel stand-in scaled up into a fresh 1170 x 1170 backing store, about
// 3.6 ms of the turn's composing, mostly page faults. The image view now hands the stand-in to
// its layer as its contents, which the compositor scales onto the bounds, and displays again
// once the sharp drawing is kept. Same minutes, load average 2.6 to 6, nine runs before and
// eight after, taken in turn, iteration 0: the turn (frame 0) 16.2-19.7 (median 18.2) -> 14.5-17.0
// (14.8) ms, its thread CPU 17.8 -> 14.2 ms (medians); its composing 8.7-9.9 (9.7) -> 5.9-7.3
// (6.3) ms, its making alike (7.5-9.8 -> 8.1-9.7 ms). The refresh after it waits longer for
// the cover's sharp drawing, asked for at the same moment (16.4-17.6 -> 19.1-20.8 ms wall, CPU
// 4.2-5.4 -> 4.1-4.8 ms): the real window does not wait. Frames 2-5 together 29.3-32.8 (32.0)
// -> 30.8-35.6 (33.2) ms, a little dearer, not yet explained (their main-thread page faults are
// the same, 810-3760 a frame). Later taps alike: their frame 0 7.7-8.7 -> 7.4-8.4 ms, the mean
// opening frame 4.7 -> 4.6 ms. The turn's main-thread page faults 1730 -> 396 (the backing's 1335
// pages), a run's 54 000 -> 51 600. While the stand-in shows, a frame differs from painting it
// into the backing by nothing where it is shown pixel for pixel, and where the card scales it
// (0.37 to 1.13) by 0.07 levels a channel on average, at most 3-15 levels on edges in under
// 0.3 % of the channels: one resampling instead of two, a little nearer the sharp picture
// (0.23-0.34 against 0.28-0.39 levels on average). transitions_bench and ui_frame_bench alike
// (whole frame at scale 3 6.6-7.0 -> 6.2-6.7 ms, ui frame 4.5-5.1 -> 4.7-4.9 ms); the
// screenshots byte-identical. The memory walk in a window, one round each: home tab idle 151.4
// -> 151.8 MB, peak 208.7 -> 208.2 MB.
//
// What the first tap still paid the first time, beyond the cover (perf over iteration 0's frames
// 0-11 against iteration 1's): its making shaped two fonts the home tab never used (the set
// screen's heavy title and its 17-point body), each new size a font pattern sorted and a face
// opened, with two short-lived threads started for it, and parsed its symbols; frames 4 and 5,
// where the column's and the screen's rasters are made, put the pages of fresh recycled memory
// in place on the main thread (4.5 and 3.6 ms of the kernel zeroing pages). Now, half a second
// after the main screen shows, the theme's fonts by role are laid out and drawn at the screen's
// scale and every shipped symbol parsed, one a step every 20 ms on the main thread (this bench
// does as the app's launch does); a symbol's file is parsed once per stroke and serves every
// size; fresh recycled memory of 8 MB or more has its pages put in place in 2 MB parts on the
// strip workers (without that floor the transitions bench's preparing ran slower in seven
// runs of ten, by up to 1.6 ms).
// Same minutes, load average 4.5 falling to 3.8, three runs each in turn, iteration 0, wall /
// CPU ms, before -> with the warm-up: frame 0 17.4-18.0 / 16.9-17.3 -> 13.5-14.0 / 13.5-14.0,
// its making 8.2 / 8.7 / 9.0 -> 4.7 / 4.9 / 4.9 (later taps 4.3-4.8), its composing 8.9-9.3 ->
// 8.8-9.1; frame 3 7.6-8.6 -> 7.1-7.5; the rest alike. Load average 2.1 to 2.7, three runs
// each, before -> with the pages put in place on the workers: frame 4 9.6 / 9.8 / 10.4 -> 5.9 /
// 6.4 / 4.9, frame 5 8.0 / 8.5 / 8.8 -> 4.4 / 4.7 / 4.3, frames 0-3 alike. Both against the
// start, load average 0.2 to 0.7, three runs each in turn: frame 0 17.6-18.3 / 17.1-17.8 ->
// 14.7-15.7 / 14.6-15.7, its making 8.8 / 8.4 / 8.5 -> 6.1 / 5.5 / 5.6, its composing 9.2-9.5
// -> 9.2-10.1; frame 3 8.0-8.6 -> 7.4-8.5, frame 4 9.5-9.8 -> 5.9-6.2, frame 5 8.1-8.4 ->
// 5.0-5.2; frame 1 (16.5-19.4 ms, 5 ms of CPU: the wait for the cover's drawing), frame 2
// (6.1-6.8 ms) and frames 6-11 (2.4-3.6 ms) alike; iterations 1-9 alike (their frame 0 8.0-8.6
// -> 7.9-8.4 ms, frames 14-49 4.7-5.1 -> 4.6-5.0 ms on average; medians opening 4.9-5.3 ->
// 4.8-5.2 ms, closing 2.2-2.4 -> 2.2-2.3 ms, at rest 3.2-3.6 -> 3.3-3.4 ms). With the 8 MB
// floor, two runs: frames 4 and 5 6.0-6.1 and 4.7-5.4 ms. The
// launch to the home tab's first frame (main_screen_bench, load average 2 to 4): 156 / 144 ->
// 148 / 147 ms wall; the warm-up starts after it. The memory walk in a window: home tab idle
// 148.8 / 148.9 -> 151.6 / 148.6 MB, peak 206.1 / 205.9 -> 211.8 / 205.2 MB. transitions_bench
// (load average 1.5 to 2.7, three runs each in turn, before -> with the 8 MB floor): preparing
// 6.77 / 6.61 / 6.55 -> 6.45 / 5.90 / 6.59 ms, whole frame at scale 3 6.78 / 6.27 / 6.60 ->
// 6.27 / 6.38 / 6.68 ms; ui_frame_bench 5.28 / 5.47 -> 5.23 / 5.24 ms. Still over
// the aim in the first tap: frame 0's composing (the cover, 9 ms against 3.4 later), frame 1's
// wait, frames 3 and 4 (7-9 ms: the column's labels drawn for the first time, its rasters).
//
// The three changes above together, on the merged tree against the tree before them (the
// frames counted without the clock held still in both), same minutes, load average 3.2 to 3.9,
// three runs each taken in turn, the first tap: frame 0 19.9 / 17.5 / 19.2 -> 9.1 / 8.2 / 11.1
// ms, its making 10.0 / 8.2 / 9.3 -> 5.0 / 4.9 / 7.1 ms, its composing 10.0 / 9.3 / 9.9 -> 4.1 /
// 3.3 / 4.0 ms, frame 1 5.0 / 4.9 / 5.3 -> 4.2 / 3.4 / 4.1 ms, its slowest later frame 9.5 / 9.4
// / 9.6 (frame 4) -> 7.9 / 7.3 / 7.8 ms (frame 13). Later taps alike: frame 0's median 7.7 /
// 7.9 / 7.5 -> 7.9 / 7.7 / 7.7 ms, opening median 4.8-5.0 ms, closing 2.1-2.2 ms (slowest
// 7.4-7.9 ms, none over 8 ms), at rest 3.1-3.3 ms; opening frames over 8 ms 4 / 4 / 4 -> 3 / 1 / 3
// of 500 (the first tap's frame 0, and a later tap's frame 0 at 8.0-8.5 ms). transitions_bench,
// two runs each: preparing 6.3 / 6.1 -> 6.3 / 5.9 ms, whole frame at scale 3 6.1 / 6.3 -> 6.4 /
// 6.0 ms, a fade's frame 3.8 / 4.0 -> 4.1 / 3.6 ms. Every PNG of the card expansion, transition,
// content and main screens is byte for byte the same as before them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "../../app/zova/AllocatorSettings.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/AppShellDependencies.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/AppShell/Flow/Launch/FirstUseWarmUp.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/SetItem.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Transitions/CardExpansion/CardExpandAnimator.hpp"
#include "foundation/Clock.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UILabel.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

// The frames are timed under the allocator the app runs with.
const bool appAllocator = (zova::app::useAppAllocatorSettings(), true);

using namespace std::chrono_literals;

const auto frameInterval = foundation::seconds(ui::Host::frameInterval);

double threadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

std::shared_ptr<ui::UILabel> labelShowing(const std::shared_ptr<ui::UIView>& view, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<ui::UILabel>(view); label && label->text() == text)
        return label;
    for (const auto& child : view->subviews())
        if (auto found = labelShowing(child, text)) return found;
    return nullptr;
}

// Scrolls the rows around `view` until the card above it shows whole, as a user would.
void scrollIntoSight(const std::shared_ptr<ui::UIView>& view) {
    constexpr ui::CGFloat cardRoom = 420;
    for (auto ancestor = view->superview(); ancestor; ancestor = ancestor->superview()) {
        auto scroll = std::dynamic_pointer_cast<ui::UIScrollView>(ancestor);
        if (!scroll) continue;
        auto area = view->convert(view->bounds(), scroll.get());
        area.origin.y -= cardRoom;
        area.size.height += cardRoom + 40;
        area.size.width = std::max(area.size.width, cardRoom * 2 / 3);
        scroll->scrollRectToVisible(area, false);
        foundation::RunLoop::main().runFor(300ms);
    }
}

struct HomeTab {
    std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("zova-card-expansion-bench-" + std::to_string(::getpid()));
    std::shared_ptr<ui::UIApplication> app;
    std::shared_ptr<ui::HeadlessHost> host;
    std::shared_ptr<ui::UIWindow> window;
    std::shared_ptr<ui::UINavigationController> root;
    std::optional<ui::CGPoint> setCard;
    std::shared_ptr<zova::FirstUseWarmUp> warmUp;

    HomeTab() {
        foundation::RunLoop::bindMainThread();
        ::setenv("ZOVA_HOME", home.c_str(), 1);
        zova::registerAppAnswers(zova::Locator::shared());
        zova::AppConfiguration::setLanguage(zova::Language::english);
        (void)foundation::runBlocking(zova::Locator::shared().resolve<zova::ContentStore>()->fetchContent(
                                          zova::FetchPolicy::bundleOnly()),
                                      20s);
        app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                  [](const foundation::URL&) { return false; });
        ui::UIApplication::setShared(app);
        // The app's launch starts the analytics (with the push service they report to) and
        // records the session before the home tab shows; without it the first tap would pay
        // for them, which no tap in the app does.
        auto metrics = zova::Locator::shared().resolve<zova::MetricsManager>();
        metrics->setupMixpanel();
        metrics->trackAppSession();
        host = ui::HeadlessHost::make(app);
        window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
        root = zova::makePageTabRoot(zova::TabPage::main);
        app->windowScene()->setRootViewController(window, root);
        app->windowScene()->makeKeyAndVisible(window);
        // As the app's launch does once its main screen shows: the theme's fonts and the
        // shipped symbols prepared on idle steps while the home tab is looked at.
        warmUp = zova::makeFirstUseWarmUp();
        warmUp->start();
        foundation::RunLoop::main().runFor(2s);
        setCard = findSetCard();
    }
    ~HomeTab() {
        app->windowScene()->removeWindow(window);
        ui::UIApplication::setShared(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    // The middle of the title of the first set card the home tab has, scrolled to.
    std::optional<ui::CGPoint> findSetCard() const {
        for (const auto& [id, card] : zova::Locator::shared().resolve<zova::ContentStore>()->cards()) {
            if (card.type != zova::AppDomain::CardType::course &&
                card.type != zova::AppDomain::CardType::soundSet)
                continue;
            if (card.comingSoon || zova::AppDomain::setItems(card).empty()) continue;
            if (auto label = labelShowing(window, card.title)) {
                scrollIntoSight(label);
                const auto frame = label->convert(label->bounds(), nullptr);
                return ui::CGPoint{frame.midX(), frame.midY()};
            }
        }
        return std::nullopt;
    }
    // One refresh: time moves on by a frame, and the loop's turn runs with the host started, as
    // the app's window runs it: when anything drawable changed, the host lays out and composes
    // the windows at the screen's scale into the frame it keeps.
    void frame() {
        foundation::RunLoop::main().runFor(frameInterval);
        composed = host->framesPresented();
    }
    std::uint64_t composed = 0;  // frames the host drew
};

constexpr double frameBudgetMs = 8;

double milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Real time the main loop has held the manual clock still for background work in flight.
std::chrono::steady_clock::duration heldStill() { return foundation::RunLoop::main().backgroundWaitTime(); }

struct Frames {
    // Each frame's wall time less the time the manual clock held still (`waited`), and its
    // thread CPU time.
    std::vector<double> wall, cpu, waited;
    // The slowest of the frames that begin a transition (the tap's, the dismissal's).
    double slowestFirst = 0;
    // Of each first frame, the host's composing and everything else (the screen's making,
    // layout and the transition's preparation): the first transition's, and the median of the
    // later ones.
    std::vector<double> firstComposing, firstRest;
    // Of each first step, the run-loop turns that handle the tap or the dismissal, and the
    // frames the host drew in them: a tap's last turn draws the frame that shows it at once,
    // as the window's host does, before the refresh after it draws the next one. A turn that
    // drew a frame counts as a frame of its own, the transition's first, and the refresh after
    // it as the next.
    std::vector<double> firstTurn, firstTurnFrames;
    struct Mark {
        std::chrono::steady_clock::time_point time;
        double cpu = 0;
        std::uint64_t framesPresented = 0;
        std::chrono::steady_clock::duration composing{};
        std::chrono::steady_clock::duration heldStill{};
    };
    static Mark mark(const ui::Host& host) {
        return {std::chrono::steady_clock::now(), threadCpuMs(), host.framesPresented(), host.composingTime(),
                heldStill()};
    }
    // Since `frameStart`: the wall time the window would have taken, and what the clock held still.
    double sinceStart() const {
        return milliseconds(std::chrono::steady_clock::now() - frameStart.time) - waitedSinceStart();
    }
    double waitedSinceStart() const { return milliseconds(heldStill() - frameStart.heldStill); }
    Mark frameStart;
    bool firstFramePending = false;
    // Ends the frame begun at `frameStart`; the first one of a transition is also split.
    void frameEnded(const ui::Host& host) {
        waited.push_back(waitedSinceStart());
        wall.push_back(sinceStart());
        cpu.push_back(threadCpuMs() - frameStart.cpu);
        if (!firstFramePending) return;
        firstFramePending = false;
        slowestFirst = std::max(slowestFirst, wall.back());
        firstComposing.push_back(milliseconds(host.composingTime() - frameStart.composing));
        firstRest.push_back(wall.back() - firstComposing.back());
    }
    void turnEnded(const ui::Host& host) {
        firstTurn.push_back(sinceStart());
        firstTurnFrames.push_back(double(host.framesPresented() - frameStart.framesPresented));
        if (host.framesPresented() == frameStart.framesPresented) return;
        frameEnded(host);
        frameStart = mark(host);
    }
    template <class Step>
    void time(const ui::Host& host, Step step, bool first = false) {
        firstFramePending = first;
        frameStart = mark(host);
        step();
        frameEnded(host);
    }
    // Every frame's time, one line per frame, when `$ZOVA_BENCH_FRAMES` names a folder: its
    // index, milliseconds less the clock held still, thread CPU milliseconds, milliseconds held
    // still.
    void write(const std::string& name) const {
        const char* folder = std::getenv("ZOVA_BENCH_FRAMES");
        if (!folder || !*folder) return;
        std::ofstream out(std::filesystem::path(folder) / (name + ".txt"));
        for (std::size_t i = 0; i < wall.size(); ++i)
            out << i << ' ' << wall[i] << ' ' << cpu[i] << ' ' << waited[i] << '\n';
    }
    void report(benchmark::State& state, const std::string& prefix) {
        write(prefix + "frames");
        if (wall.empty()) return;
        auto sortedWall = wall, sortedCpu = cpu;
        std::sort(sortedWall.begin(), sortedWall.end());
        std::sort(sortedCpu.begin(), sortedCpu.end());
        state.counters[prefix + "max_ms"] = sortedWall.back();
        state.counters[prefix + "median_ms"] = sortedWall[sortedWall.size() / 2];
        state.counters[prefix + "median_cpu_ms"] = sortedCpu[sortedCpu.size() / 2];
        state.counters[prefix + "frames"] = double(wall.size());
        state.counters[prefix + "held_still_ms"] = std::accumulate(waited.begin(), waited.end(), 0.0);
        if (slowestFirst > 0) state.counters[prefix + "first_max_ms"] = slowestFirst;
        if (!firstRest.empty()) {
            state.counters[prefix + "first_making_once_ms"] = firstRest.front();
            state.counters[prefix + "first_composing_once_ms"] = firstComposing.front();
        }
        if (!firstTurn.empty()) {
            state.counters[prefix + "first_turn_once_ms"] = firstTurn.front();
            state.counters[prefix + "first_turn_frames"] = firstTurnFrames.front();
        }
        if (firstRest.size() > 1) {
            // The later transitions' median: the slowest one mostly tells what else ran then.
            const auto laterMedian = [](std::vector<double> all) {
                all.erase(all.begin());
                std::ranges::sort(all);
                return all[all.size() / 2];
            };
            state.counters[prefix + "first_making_later_median_ms"] = laterMedian(firstRest);
            state.counters[prefix + "first_composing_later_median_ms"] = laterMedian(firstComposing);
            if (firstTurn.size() > 1)
                state.counters[prefix + "first_turn_later_median_ms"] = laterMedian(firstTurn);
        }
        // Every frame over the budget counts, not only the slowest one.
        state.counters[prefix + "over_budget_frames"] =
            double(std::ranges::count_if(wall, [](double ms) { return ms > frameBudgetMs; }));
    }
};

constexpr int restingFrames = 10;

// Frames until the transition has run its course and a little after.
int transitionFrames() { return int(zova::CardExpandAnimator::duration / ui::Host::frameInterval) + 4; }

void BM_CardExpansionFrames(benchmark::State& state) {
    HomeTab tab;
    if (!tab.setCard) {
        state.SkipWithError("the home tab shows no set card");
        return;
    }
    const auto clock = foundation::ManualClock::install();
    ui::TouchDriver finger(tab.window);
    tab.host->start();
    Frames resting, opening, closing;
    for (auto _ : state) {
        // The home tab at rest, composed the same way: what any frame of this screen costs.
        for (int i = 0; i < restingFrames; ++i)
            resting.time(*tab.host, [&] {
                tab.host->setNeedsFrame();  // nothing changes at rest: draw it anyway
                tab.frame();
            });
        // The tap's turn (the set screen's making, with the frame that shows it) is the first
        // opening frame, the refresh after it the second.
        opening.time(
            *tab.host,
            [&] {
                finger.tap(*tab.setCard);
                opening.turnEnded(*tab.host);
                tab.frame();
            },
            true);
        for (int i = 1; i < transitionFrames(); ++i) opening.time(*tab.host, [&] { tab.frame(); });
        closing.time(
            *tab.host,
            [&] {
                tab.root->dismiss(true, nullptr);
                closing.turnEnded(*tab.host);
                tab.frame();
            },
            true);
        for (int i = 1; i < transitionFrames(); ++i) closing.time(*tab.host, [&] { tab.frame(); });
        if (tab.root->presentedViewController()) state.SkipWithError("the set screen did not close");
    }
    state.counters["composed_frames"] = double(tab.composed);
    resting.report(state, "rest_");
    opening.report(state, "open_");
    closing.report(state, "close_");
    foundation::Clock::setShared(nullptr);
}

}  // namespace

BENCHMARK(BM_CardExpansionFrames)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
